-- FIFO campaigns: a company's time-bound action to sell some products from older stock, open to
-- some representatives and price tables.
ALTER TABLE velmo_ven.campanha_fifo
  ADD COLUMN IF NOT EXISTS codigo_empresa        numeric(12) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS id_faixa_fifo         numeric(12),
  ADD COLUMN IF NOT EXISTS data_vigencia_inicial timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vigencia_final   timestamp(0);
ALTER TABLE velmo_ven.campanha_fifo DROP CONSTRAINT IF EXISTS campanha_fifo_vigencia;
ALTER TABLE velmo_ven.campanha_fifo ADD CONSTRAINT campanha_fifo_vigencia CHECK (data_vigencia_final >= data_vigencia_inicial);

CREATE TABLE IF NOT EXISTS velmo_ven.campanha_fifo_item (
  id_campanha_fifo   numeric(12) NOT NULL REFERENCES velmo_ven.campanha_fifo ON DELETE CASCADE,
  sequencial_produto numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  PRIMARY KEY (id_campanha_fifo, sequencial_produto)
);
CREATE TABLE IF NOT EXISTS velmo_ven.campanha_fifo_representante (
  id_campanha_fifo     numeric(12) NOT NULL REFERENCES velmo_ven.campanha_fifo ON DELETE CASCADE,
  codigo_representante numeric(12) NOT NULL REFERENCES velmo_fin.representante,
  PRIMARY KEY (id_campanha_fifo, codigo_representante)
);
CREATE TABLE IF NOT EXISTS velmo_ven.campanha_fifo_tabela_preco (
  id_campanha_fifo        numeric(12) NOT NULL REFERENCES velmo_ven.campanha_fifo ON DELETE CASCADE,
  sequencial_tabela_preco numeric(12) NOT NULL REFERENCES velmo_ven.tabela_preco,
  PRIMARY KEY (id_campanha_fifo, sequencial_tabela_preco)
);
