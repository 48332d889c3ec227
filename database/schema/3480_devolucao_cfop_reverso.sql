-- The nature a return of goods sold under a nature takes (5102 sold, 1202 returned; it may carry
-- one decimal), and the billing description an order item may give its product.
ALTER TABLE velmo_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS codigo_natureza_reversa numeric(11,1);

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS descricao_faturamento varchar(120);
