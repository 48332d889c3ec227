-- Settling titles by pre-dated cheques: the keys of the cheque receipts and of their links to
-- the cheques, the ledger accounts a cheque receipt was posted to, and the cheque reader of a
-- station (serial, or one that types into the bar-code field).
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_recebimento_titulo_cheque START 100000;
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_link_recebimento_cheque START 100000;

ALTER TABLE velmo_fin.recebimento_titulo_cheque
  ADD COLUMN IF NOT EXISTS conta_acrescimo1 numeric(12),
  ADD COLUMN IF NOT EXISTS conta_acrescimo2 numeric(12),
  ADD COLUMN IF NOT EXISTS conta_desconto1  numeric(12),
  ADD COLUMN IF NOT EXISTS conta_desconto2  numeric(12);

ALTER TABLE velmo_fin.link_recebimento_cheque
  ADD COLUMN IF NOT EXISTS id_link_recebimento_cheque numeric(12) UNIQUE;

-- One row per company and station (upper case).
CREATE TABLE IF NOT EXISTS velmo_pcp.parametro_balanca (
  codigo_empresa numeric(5)  NOT NULL REFERENCES velmo_fis.empresa,
  estacao        varchar(60) NOT NULL,
  PRIMARY KEY (codigo_empresa, estacao)
);
ALTER TABLE velmo_pcp.parametro_balanca
  ADD COLUMN IF NOT EXISTS porta_leitor          varchar(100),
  ADD COLUMN IF NOT EXISTS bits_segundos_leitor  numeric(6),
  ADD COLUMN IF NOT EXISTS bits_dados_leitor     numeric(1),
  ADD COLUMN IF NOT EXISTS bits_parada_leitor    numeric(2,1),
  ADD COLUMN IF NOT EXISTS paridade_leitor       varchar(10),
  ADD COLUMN IF NOT EXISTS controle_fluxo_leitor varchar(10),
  -- "S" a serial reader, "L" a reader that types the line into the bar-code field.
  ADD COLUMN IF NOT EXISTS tipo_leitor           varchar(1);

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS utiliza_leitor_cheque numeric(1) NOT NULL DEFAULT 0;
