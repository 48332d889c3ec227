-- The database user that marked an NF-e for sending, and the receipt lookup of a batch that is
-- resolved as a whole.
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS usuario_transmissao varchar(30);
CREATE INDEX IF NOT EXISTS nota_fiscal_numero_recibo ON velmo_nfe.nota_fiscal (numero_recibo);

-- The carriers that get the e-mail of their loads' notes, with its text template; who queued a
-- notification.
ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS enviar_email_transportadora numeric(1) DEFAULT 0 CHECK (enviar_email_transportadora IN (0, 1)),
  ADD COLUMN IF NOT EXISTS id_auto_texto               numeric(12) REFERENCES velmo.auto_texto;
ALTER TABLE velmo.notificacao
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30);
