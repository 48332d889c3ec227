-- Cancelling authorised NF-e, NFC-e and CT-e on the in-process panel, and the stored XML of the
-- supplier documents the purchase notes import.

-- The note's cancellation: what the dialog gave, and when the database step ran (committed
-- together with the authority's confirmation, so a note still "P" without it was never cancelled
-- here).
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS xml_cancelamento text,
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS motivo_cancelamento varchar(1),
  ADD COLUMN IF NOT EXISTS reimprime_nota numeric(1),
  ADD COLUMN IF NOT EXISTS id_recepcao_fisica numeric(12),
  ADD COLUMN IF NOT EXISTS sequencia_pedido_destino numeric(12),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento_banco timestamp(0);

ALTER TABLE velmo_nfe.nota_fiscal DROP CONSTRAINT IF EXISTS ck_nota_fiscal_motivo_cancelamento;
ALTER TABLE velmo_nfe.nota_fiscal ADD CONSTRAINT ck_nota_fiscal_motivo_cancelamento
  CHECK (motivo_cancelamento IS NULL OR motivo_cancelamento IN ('D', 'N'));

ALTER TABLE velmo_fis.cte
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS data_cancelamento_banco timestamp(0);

-- A category whose CT-e are issued outside the system: no cancellation event is sent for them.
ALTER TABLE velmo_fis.categoria_cte ADD COLUMN IF NOT EXISTS emitido_fora_sistema numeric(1) DEFAULT 0;

-- The documents a manifest carries.
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_documento (
  id_mdfe_documento numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe (id_mdfe) ON DELETE CASCADE,
  id_nota_fiscal numeric(12) REFERENCES velmo_nfe.nota_fiscal (id_nota_fiscal),
  id_cte numeric(12) REFERENCES velmo_fis.cte (id_cte),
  CONSTRAINT ck_mdfe_documento_um CHECK ((id_nota_fiscal IS NULL) <> (id_cte IS NULL))
);
CREATE INDEX IF NOT EXISTS ix_mdfe_documento_nota ON velmo_fis.mdfe_documento (id_nota_fiscal);
CREATE INDEX IF NOT EXISTS ix_mdfe_documento_cte ON velmo_fis.mdfe_documento (id_cte);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_documento;

-- The consumer coupon of an NFC-e and its cancellation.
ALTER TABLE velmo_pdv.cupom
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS motivo_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30);
ALTER TABLE velmo_mat.nota_saida ADD COLUMN IF NOT EXISTS id_cupom numeric(12);

-- The stored XML of a supplier's NF-e or CT-e, by access key.
CREATE TABLE IF NOT EXISTS velmo_fis.mde_xmlnfe (
  id_mde_xmlnfe numeric(12) PRIMARY KEY,
  chave varchar(44) NOT NULL,
  arquivo_xml bytea,
  arquivo_zip_nome varchar(100),
  data_inclusao timestamp(0) DEFAULT CAST(clock_timestamp() AS timestamp(0))
);
CREATE INDEX IF NOT EXISTS ix_mde_xmlnfe_chave ON velmo_fis.mde_xmlnfe (chave);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mde_xmlnfe;

-- The user's wording of the cancellation packages' refusals.
INSERT INTO velmo.mensagem_erro (chave, mensagem) VALUES
  ('NFE_NAO_CANCELAVEL', 'A nota fiscal não pode ser cancelada: somente uma nota autorizada (ou em processamento de cancelamento) pode ser cancelada.'),
  ('NFE_NAO_ENCONTRADA', 'A nota fiscal a cancelar não foi encontrada.'),
  ('CTE_NAO_CANCELAVEL', 'A CTe não pode ser cancelada: somente uma CTe autorizada (ou em processamento de cancelamento) pode ser cancelada.'),
  ('CTE_NAO_ENCONTRADO', 'A CTe a cancelar não foi encontrada.')
ON CONFLICT DO NOTHING;

