-- The serial bar-code reader of a station: port, speed, data and stop bits, parity and flow
-- control, one row per company and station (upper case).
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
  ADD COLUMN IF NOT EXISTS controle_fluxo_leitor varchar(10);

-- Who may rewrite a supplier's bank account and PIX key from a payment line (1 allows).
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_alterar_fornecedor numeric(1) NOT NULL DEFAULT 0 CHECK (permite_alterar_fornecedor IN (0, 1));
