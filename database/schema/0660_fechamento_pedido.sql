-- Closing and reopening an order: the revalidation mark the closing clears and a reopening sets,
-- the user's right to reopen, the order a transfer order generated, and the payment link of a
-- card order. situacao_producao already holds two letters ("ES", "PL", "PR", "FI").
ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS revalidar_pedido  numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_link           varchar(100),
  ADD COLUMN IF NOT EXISTS url_link          varchar(500),
  ADD COLUMN IF NOT EXISTS order_number_link varchar(100);
ALTER TABLE velmo_rh.funcionario ADD COLUMN IF NOT EXISTS permite_reabrir_pedido numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_pcp.ordem_transferencia
  ADD COLUMN IF NOT EXISTS transf_sequencial_pedido numeric(12) REFERENCES velmo_ven.pedido;
CREATE INDEX IF NOT EXISTS ordem_transferencia_pedido ON velmo_pcp.ordem_transferencia (transf_sequencial_pedido);
CREATE INDEX IF NOT EXISTS pedido_sequencial_pedido_origem ON velmo_ven.pedido (sequencial_pedido_origem);
-- A species of type "CT" integrated with the card checkout (type 1) names its service.
ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS id_integracao_api        numeric(12) REFERENCES velmo_mat.integracao_api,
  ADD COLUMN IF NOT EXISTS tipo_integracao_api      numeric(2),
  ADD COLUMN IF NOT EXISTS id_auto_texto_integracao numeric(12);
