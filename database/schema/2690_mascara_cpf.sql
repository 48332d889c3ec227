-- The CPF display mask beside the CNPJ one, for documents that may be either.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30);
