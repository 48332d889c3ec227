-- The templates of the documents printed with a CT-e: the company's service contract of a
-- subcontracted trip and each payer's declaration.
ALTER TABLE velmo_ven.parametros ADD COLUMN IF NOT EXISTS id_modelo_documento_contrato numeric(12) REFERENCES velmo.modelo_documento;
CREATE TABLE IF NOT EXISTS velmo_ven.documentos_transportadora (
  codigo_empresa      numeric(5)  NOT NULL REFERENCES velmo_fis.empresa,
  id_entidade         numeric(12) NOT NULL REFERENCES velmo_ven.entidade,
  id_modelo_documento numeric(12) NOT NULL REFERENCES velmo.modelo_documento,
  PRIMARY KEY (codigo_empresa, id_entidade, id_modelo_documento)
);
ALTER TABLE velmo_fis.cte_viagem ADD COLUMN IF NOT EXISTS subcontratacao numeric(1) NOT NULL DEFAULT 0 CHECK (subcontratacao IN (0, 1));
-- The CT-e a substitute CT-e replaces.
ALTER TABLE velmo_fis.cte ADD COLUMN IF NOT EXISTS id_cte_substituido numeric(12);
