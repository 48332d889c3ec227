-- The boxes an order item was loaded in carry their product and weight: the distribution by
-- weight splits the loaded weight of the order among the butchers.
ALTER TABLE velmo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(12) REFERENCES velmo_ven.produto,
  ADD COLUMN IF NOT EXISTS peso               numeric(15,3);
