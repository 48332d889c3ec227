-- 1: a payment line's favoured party must carry a CNPJ or CPF with right check digits.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1) NOT NULL DEFAULT 0 CHECK (validar_cnpj_cpf IN (0, 1));
