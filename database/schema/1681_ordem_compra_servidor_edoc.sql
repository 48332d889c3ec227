-- What a cattle order's settlement lists besides its entry notes and its return outgoing note:
-- its return entry note, the notes cancelled in it, and the entry note a complementary producer's
-- note complements (by its number, with the same series, supplier and company).
ALTER TABLE velmo_pec.acerto
  ADD COLUMN IF NOT EXISTS seq_nota_entrada_devolucao numeric(12) REFERENCES velmo_mat.nota_entrada;
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(12);

CREATE TABLE IF NOT EXISTS velmo_pec.acerto_nota_cancelada (
  id_acerto               numeric(12) NOT NULL REFERENCES velmo_pec.acerto,
  sequencial_nota_saida   numeric(12) REFERENCES velmo_mat.nota_saida,
  sequencial_nota_entrada numeric(12) REFERENCES velmo_mat.nota_entrada,
  CHECK ((sequencial_nota_saida IS NULL) <> (sequencial_nota_entrada IS NULL))
);
CREATE INDEX IF NOT EXISTS acerto_nota_cancelada_acerto ON velmo_pec.acerto_nota_cancelada (id_acerto);
