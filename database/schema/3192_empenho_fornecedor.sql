-- The commitment a supplier's payables are charged to by default.
ALTER TABLE velmo_mat.fornecedor
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(12);
