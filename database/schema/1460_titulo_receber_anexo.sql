-- The approval report of a manual receivable title, stored as a PDF when the title is sent for
-- approval: one row per title, replaced by the next send.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_titulo_receber_anexo;
CREATE TABLE IF NOT EXISTS velmo_fin.titulo_receber_anexo (
  id_titulo_receber_anexo   numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_titulo_receber_anexo'),
  sequencial_titulo_receber numeric(12) NOT NULL UNIQUE REFERENCES velmo_fin.titulo_receber ON DELETE CASCADE,
  nome_relatorio            varchar(100) NOT NULL,
  relatorio_aprovacao       bytea NOT NULL
);
