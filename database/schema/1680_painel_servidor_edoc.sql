-- The document-server panel opened on cattle orders: whether a company asks for the orders'
-- ICMS payment guides, the guides of each order, and the inspection reckoning of each slaughter
-- day (closed once its closing date is set and its state is no longer "A").
CREATE TABLE IF NOT EXISTS velmo_pec.parametro_ordem_compra_gado (
  codigo_empresa             numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  informar_guia_recolhimento numeric(1) CHECK (informar_guia_recolhimento IN (0, 1))
);

CREATE TABLE IF NOT EXISTS velmo_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_gado numeric(12) NOT NULL REFERENCES velmo_pec.ordem_compra_gado,
  numero_guia          varchar(30) NOT NULL,
  valor                numeric(15,2),
  PRIMARY KEY (id_ordem_compra_gado, numero_guia)
);

CREATE SEQUENCE IF NOT EXISTS velmo_pcp.sq_sigsif_apuracao_abate;
CREATE TABLE IF NOT EXISTS velmo_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate numeric(12) PRIMARY KEY,
  codigo_empresa           numeric(5) REFERENCES velmo_fis.empresa,
  data_abate               date NOT NULL,
  fechamento_data          timestamp(0),
  situacao                 varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'F'))
);
CREATE INDEX IF NOT EXISTS sigsif_apuracao_abate_data ON velmo_pcp.sigsif_apuracao_abate (data_abate);
