-- The load list a product reception came with, shown when a purchase note picks its reception.
ALTER TABLE velmo_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS numero_romaneio numeric(12);
