-- The unit an item is billed in, when it is not the weight (the forms then print the quantity
-- as the billed quantity).
ALTER TABLE velmo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS unidade_medida_faturamento varchar(6);
