-- The stamp numbers a supplier's invoices carry where the company's country asks for them, each
-- valid until its date.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_controle_timbrado;
CREATE TABLE IF NOT EXISTS velmo_fis.controle_timbrado (
  id_controle_timbrado numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fis.sq_controle_timbrado'),
  codigo_fornecedor    numeric(12) NOT NULL REFERENCES velmo_mat.fornecedor,
  numero_timbrado      varchar(20) NOT NULL,
  data_validade        timestamp(0) NOT NULL
);
CREATE INDEX IF NOT EXISTS controle_timbrado_fornecedor ON velmo_fis.controle_timbrado (codigo_fornecedor, numero_timbrado);
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_senha_nota;

-- A return's occurrence bulletin becomes 'I' once the note it produced is closed without the
-- company printing its own note.
ALTER TABLE velmo_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS situacao varchar(1);
