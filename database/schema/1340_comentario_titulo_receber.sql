-- The collection follow-up comments of a receivable title, newest first on the detail's
-- "Comentários" tab; the author is the database user who wrote the comment.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_comentario_titulo_receber;
CREATE TABLE IF NOT EXISTS velmo_fin.comentario_titulo_receber (
  id_comentario_titulo_receber numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_comentario_titulo_receber'),
  sequencial_titulo_receber    numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber ON DELETE CASCADE,
  comentario                   varchar(4000),
  data_ocorrencia              timestamp(0) NOT NULL,
  data_prox_ocorrencia         timestamp(0),
  usuario                      varchar(60) NOT NULL,
  id_ocorrencia_titulo_receber numeric(12),
  sequencial_cheque_pre        numeric(12)
);
CREATE INDEX IF NOT EXISTS comentario_titulo_receber_titulo
  ON velmo_fin.comentario_titulo_receber (sequencial_titulo_receber, data_ocorrencia);
