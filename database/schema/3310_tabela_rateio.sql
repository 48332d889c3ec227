-- Allocation tables: a stored split of an amount over commitments (accounting accounts under the
-- unified chart) and cost objects, by percentage, from which a payable title's distribution is
-- built.
CREATE SEQUENCE IF NOT EXISTS velmo_ger.sq_tabela_rateio;
CREATE TABLE IF NOT EXISTS velmo_ger.tabela_rateio (
  id_tabela_rateio numeric(12) PRIMARY KEY,
  descricao        varchar(100) NOT NULL
);

CREATE SEQUENCE IF NOT EXISTS velmo_ger.sq_tabela_rateio_item;
CREATE TABLE IF NOT EXISTS velmo_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric(12) PRIMARY KEY,
  id_tabela_rateio      numeric(12) NOT NULL REFERENCES velmo_ger.tabela_rateio ON DELETE CASCADE,
  codigo_empenho        numeric(12) NOT NULL REFERENCES velmo_ger.empenho,
  codigo_objeto_custo   numeric(12) REFERENCES velmo_ger.objeto_custo,
  percentual            numeric(7,4) NOT NULL CHECK (percentual > 0 AND percentual <= 100)
);
CREATE INDEX IF NOT EXISTS tabela_rateio_item_tabela_idx ON velmo_ger.tabela_rateio_item (id_tabela_rateio);
