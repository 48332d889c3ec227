-- Banks: the columns of the bank list and its record screen.
ALTER TABLE velmo_fin.banco
  ADD COLUMN IF NOT EXISTS nome          varchar(60),
  ADD COLUMN IF NOT EXISTS nome_reduzido varchar(20),
  ADD COLUMN IF NOT EXISTS site          varchar(100),
  ADD COLUMN IF NOT EXISTS ativo         char(1) NOT NULL DEFAULT '1' CHECK (ativo IN ('0', '1'));
