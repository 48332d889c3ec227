-- The rates the order print shows: the ICMS rate of a group row, the IPI rate of a fiscal
-- classification and whether the company levies IPI; product descriptions up to 250 characters
-- (the stock balance shows their first 200).
ALTER TABLE velmo_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS aliquota numeric(7,4);
ALTER TABLE velmo_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,4);
ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS incide_ipi numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_ven.produto
  ALTER COLUMN descricao TYPE varchar(250);
