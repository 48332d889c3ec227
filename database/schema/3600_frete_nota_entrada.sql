-- The purchase notes whose transport a freight note paid, for the freight to be apportioned over
-- them. A row always names a stored note: deleting either note takes the row with it. Every
-- statement can run again on a migrated database and changes nothing then.

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_frete_nota_entrada START 10000;
CREATE TABLE IF NOT EXISTS velmo_mat.frete_nota_entrada (
  sequencial_frete_nota_entrada numeric(12) PRIMARY KEY,
  sequencial_nota_frete         numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  sequencial_nota_entrada       numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS frete_nota_entrada_frete ON velmo_mat.frete_nota_entrada (sequencial_nota_frete);
CREATE INDEX IF NOT EXISTS frete_nota_entrada_nota ON velmo_mat.frete_nota_entrada (sequencial_nota_entrada);
