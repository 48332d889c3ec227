-- Expedition criteria of an order item: from which production or validity dates, or from which
-- lot, its boxes are to be taken, and how many; criteria written by the campaigns are marked
-- automatic. The sales orders an item may fulfil list their products.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_criterio_expedicao;
CREATE TABLE IF NOT EXISTS velmo_ven.criterio_expedicao (
  id_criterio_expedicao  numeric(12) PRIMARY KEY,
  sequencial_item_pedido numeric(12) NOT NULL REFERENCES velmo_ven.item_pedido ON DELETE CASCADE,
  data_inicial           timestamp(0),
  data_final             timestamp(0),
  quantidade             numeric(15,3),
  usuario_criacao        varchar(30),
  automatico             numeric(1) NOT NULL DEFAULT 0,
  numero_lote            varchar(30),
  criterio               varchar(1) NOT NULL CHECK (criterio IN ('P', 'V', 'L')),
  CHECK (data_final IS NULL OR data_inicial IS NULL OR data_final >= data_inicial)
);
CREATE INDEX IF NOT EXISTS criterio_expedicao_item ON velmo_ven.criterio_expedicao (sequencial_item_pedido);

CREATE TABLE IF NOT EXISTS velmo_ven.ordem_venda_item (
  id_ordem_venda     numeric(12) NOT NULL REFERENCES velmo_ven.ordem_venda ON DELETE CASCADE,
  sequencial_produto numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  PRIMARY KEY (id_ordem_venda, sequencial_produto)
);

-- Destination markets may be retired and have a short name.
ALTER TABLE velmo_pec.destino_abate
  ADD COLUMN IF NOT EXISTS sigla varchar(10),
  ADD COLUMN IF NOT EXISTS ativo numeric(1);
