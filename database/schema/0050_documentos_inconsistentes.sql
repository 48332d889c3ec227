-- The list of inconsistent documents: the fiscal document models of the notes and of the order
-- categories, and the recipient of an NF-e.
CREATE TABLE velmo_fis.modelo_documento_efd (
  id_modelo_documento_efd numeric(12) PRIMARY KEY,
  codigo                  varchar(2) NOT NULL,   -- 55 NF-e, 65 NFC-e ...
  descricao               varchar(100)
);

ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(12) REFERENCES velmo_fis.modelo_documento_efd,
  ADD COLUMN IF NOT EXISTS id_entidade_dest        numeric(12) REFERENCES velmo_ven.entidade;

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(12) REFERENCES velmo_fis.modelo_documento_efd;
