-- The posting of an order item: the limits of the company (items per order, items per note),
-- how an item's table price is taken, the cuts of an item (what was cut, taken back or
-- discarded, by whom and why), the grouping of platform orders, the order a transfer order
-- generated and the key of an item's chain-distribution row.

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS limite_itens_pedido         numeric(5),
  ADD COLUMN IF NOT EXISTS total_itens_nota            numeric(5),
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela_preco varchar(1);

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_resgatada numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_corte           timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_corte        varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_corte  varchar(100),
  ADD COLUMN IF NOT EXISTS data_descarte        timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_descarte     varchar(30);
-- The pending cuts of a customer are looked up by cut.
CREATE INDEX IF NOT EXISTS item_pedido_corte ON velmo_ven.item_pedido (sequencial_pedido)
  WHERE quantidade_corte > 0 AND data_descarte IS NULL;

-- Orders produced by grouping platform orders: each row is one produced order, its items point
-- at the orders they came from.
CREATE TABLE IF NOT EXISTS velmo_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric(12) PRIMARY KEY,
  sequencial_pedido      numeric(12) NOT NULL REFERENCES velmo_ven.pedido ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS distribuicao_pedido_pedido ON velmo_ven.distribuicao_pedido (sequencial_pedido);
ALTER TABLE velmo_ven.item_distribuicao_pedido
  ADD COLUMN IF NOT EXISTS id_distribuicao_pedido numeric(12) REFERENCES velmo_ven.distribuicao_pedido ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS item_distribuicao_pedido_pedido ON velmo_ven.item_distribuicao_pedido (sequencial_pedido);

ALTER TABLE velmo_pcp.ordem_transferencia
  ADD COLUMN IF NOT EXISTS transf_sequencial_pedido numeric(12);
CREATE INDEX IF NOT EXISTS ordem_transferencia_pedido ON velmo_pcp.ordem_transferencia (transf_sequencial_pedido);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_pedido_distribuicao_rede;
ALTER TABLE velmo_ven.pedido_distribuicao_rede
  ADD COLUMN IF NOT EXISTS id_pedido_distribuicao_rede numeric(12);
