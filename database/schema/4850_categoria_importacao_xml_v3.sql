-- The switches of an entry category the third-generation import screen reads besides the
-- earlier ones: freight within the company's state booked as interstate (with the category's
-- exceptions by state), the commitment and cost object of freight, and the account taken from
-- the referenced document.
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS permitir_transp_interestadual numeric(1),
  ADD COLUMN IF NOT EXISTS empenho_frete                numeric(12),
  ADD COLUMN IF NOT EXISTS objeto_custo_frete           numeric(12),
  ADD COLUMN IF NOT EXISTS obter_conta_doc_referenciado numeric(1);
