-- What cancelling, un-billing and deleting a note touch besides the note: the load's item rows
-- a note took, and the observations of incoming notes and CT-e that the e-document panels edit.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_romaneio;
CREATE TABLE IF NOT EXISTS velmo_ven.item_romaneio (
  id_item_romaneio      numeric(12) PRIMARY KEY,
  sequencial_romaneio   numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  sequencial_nota_saida numeric(12) REFERENCES velmo_mat.nota_saida ON DELETE CASCADE,
  sequencial_produto    numeric(12) REFERENCES velmo_ven.produto,
  quantidade            numeric(15,3),
  peso                  numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_romaneio_nota ON velmo_ven.item_romaneio (sequencial_nota_saida);
CREATE INDEX IF NOT EXISTS item_romaneio_romaneio ON velmo_ven.item_romaneio (sequencial_romaneio);

ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS id_nota_fiscal         numeric(12),
  ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(4000);
CREATE INDEX IF NOT EXISTS nota_entrada_nfe ON velmo_mat.nota_entrada (id_nota_fiscal);
ALTER TABLE velmo_fis.cte
  ADD COLUMN IF NOT EXISTS observacoes_gerais varchar(4000);
CREATE INDEX IF NOT EXISTS nota_saida_nfe ON velmo_mat.nota_saida (id_nota_fiscal);
