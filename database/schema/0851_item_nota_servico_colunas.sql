-- Two features create the service-note item table, each with the columns it reads; whichever
-- ran first left out the other's. Both sets, nullable where rows may already exist.
ALTER TABLE velmo_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS codigo_material varchar(20) REFERENCES velmo_mat.material,
  ADD COLUMN IF NOT EXISTS codigo_produto  numeric(12),
  ADD COLUMN IF NOT EXISTS descricao       varchar(250),
  ADD COLUMN IF NOT EXISTS unidade         varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade      numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso            numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario  numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_total     numeric(15,2);
