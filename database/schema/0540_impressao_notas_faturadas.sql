-- The print routines the invoiced-notes screen calls by name: the invoice and the duplicate.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS imprime_nota_saida varchar(100),
  ADD COLUMN IF NOT EXISTS imprime_duplicata  varchar(100);

-- The company's web site, on the document without fiscal validity.
ALTER TABLE velmo_fis.empresa ADD COLUMN IF NOT EXISTS site varchar(100);
