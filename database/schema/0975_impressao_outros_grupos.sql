-- What the invoice layouts of the second customer group and of the agricultural inputs read: the
-- order category's due-date rule for the printed instalments ("A" prints "C/APRES." instead of
-- the date) and the product's PIS/COFINS substitution flag (1: collected in advance, which the
-- observation lines state).
ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS vencimento_nota varchar(1);
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS substituicao_pis_cofins numeric(1) NOT NULL DEFAULT 0;
-- The outgoing note that returns a cattle-purchase settlement's goods: its NF-e refers to the
-- settlement's incoming notes.
ALTER TABLE velmo_pec.acerto
  ADD COLUMN IF NOT EXISTS seq_nota_saida_devolucao numeric(12) REFERENCES velmo_mat.nota_saida;
