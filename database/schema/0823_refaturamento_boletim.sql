-- The re-billing of return bulletins: a bulletin may ask that its goods be billed again, and the
-- re-billing orders and the loads made for them are kept against it.
ALTER TABLE velmo_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS refaturamento          numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pendente_refaturamento numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_ven.romaneio ADD COLUMN IF NOT EXISTS liberado numeric(1) NOT NULL DEFAULT 0;

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_boletim_pedido_refaturado;
ALTER TABLE velmo_ven.boletim_pedido_refaturado
  ADD COLUMN IF NOT EXISTS id_boletim_pedido_refaturado numeric(12) NOT NULL DEFAULT nextval('velmo_ven.sq_boletim_pedido_refaturado'),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio          numeric(12) REFERENCES velmo_ven.romaneio;
CREATE UNIQUE INDEX IF NOT EXISTS boletim_pedido_refaturado_id ON velmo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado);
CREATE INDEX IF NOT EXISTS boletim_pedido_refaturado_romaneio ON velmo_ven.boletim_pedido_refaturado (sequencial_romaneio);
