-- The order browser's dialogs: the cancellation reasons, the card link of an order and the
-- checkout integration of a collection species.
CREATE TABLE IF NOT EXISTS velmo_ven.motivo_cancelamento (
  sequencial_motivo_cancelamento numeric(12) PRIMARY KEY,
  descricao                      varchar(100) NOT NULL
);
-- Reason 1 is the system's own (an order moved to another company); the dialog never offers it.
INSERT INTO velmo_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao)
VALUES (1, 'PEDIDO MOVIDO PARA OUTRA EMPRESA') ON CONFLICT DO NOTHING;

ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS id_link           varchar(100),
  ADD COLUMN IF NOT EXISTS url_link          varchar(500),
  ADD COLUMN IF NOT EXISTS order_number_link varchar(100);
ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS tipo_integracao_api numeric(1);
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_pedido_integracao;
