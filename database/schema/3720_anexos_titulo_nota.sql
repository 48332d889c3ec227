-- Files attached to a payable title and to a purchase note, stored with their row. The name is
-- the file's own name without its folder; the content is written with the row.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_titulo_pagar_anexos;
CREATE TABLE IF NOT EXISTS velmo_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos  numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar ON DELETE CASCADE,
  descricao               varchar(250) NOT NULL,
  nome_arquivo            varchar(255) NOT NULL,
  arquivo                 bytea
);
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_titulo ON velmo_fin.titulo_pagar_anexos (sequencial_titulo_pagar);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada_anexos;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_anexos (
  id_nota_entrada_anexos  numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  descricao               varchar(250) NOT NULL,
  nome_arquivo            varchar(255) NOT NULL,
  arquivo                 bytea
);
CREATE INDEX IF NOT EXISTS nota_entrada_anexos_nota ON velmo_mat.nota_entrada_anexos (sequencial_nota_entrada);

