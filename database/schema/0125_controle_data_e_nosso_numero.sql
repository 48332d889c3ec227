-- Keys of the billing-date control rows, drawn by the opening routine.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_controle_data_faturamento;

-- The own-number range of a bank account: numbering by bank ("B", also when null) or by account
-- ("C"), the range end and how early the warning comes.
ALTER TABLE velmo_fin.banco
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto varchar(1) CHECK (tipo_numeracao_boleto IN ('B', 'C')),
  ADD COLUMN IF NOT EXISTS numero_boleto         numeric(20);

CREATE TABLE IF NOT EXISTS velmo_fin.agencia (
  sequencial_agencia numeric(12) PRIMARY KEY,
  codigo_banco       numeric(5) NOT NULL REFERENCES velmo_fin.banco,
  numero_agencia     varchar(10) NOT NULL,
  nome               varchar(60)
);

ALTER TABLE velmo_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS sequencial_agencia   numeric(12) REFERENCES velmo_fin.agencia,
  ADD COLUMN IF NOT EXISTS nome                 varchar(60),
  ADD COLUMN IF NOT EXISTS numero_boleto        numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_ini     numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_fim     numeric(20),
  ADD COLUMN IF NOT EXISTS flag_mensagem        numeric(1) NOT NULL DEFAULT 1 CHECK (flag_mensagem IN (0, 1)),
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg numeric(10) NOT NULL DEFAULT 0;
