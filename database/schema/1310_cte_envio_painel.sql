-- The CT-e send, resolve, e-mail and billing undo of the in-process panel: the cancellation date
-- the CT-e package writes, the marks of CT-e that were issued elsewhere, and the company's mail
-- account that carries a CT-e to its payer.
ALTER TABLE velmo_fis.cte
  ADD COLUMN IF NOT EXISTS data_cancelamento      timestamp(0),
  ADD COLUMN IF NOT EXISTS cte_importado_terceiro numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_fis.categoria_cte
  ADD COLUMN IF NOT EXISTS documento_emitido_fora_sistema numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_nfe.parametros
  ADD COLUMN IF NOT EXISTS servidor_smtp    varchar(100),
  ADD COLUMN IF NOT EXISTS email_remetente  varchar(200),
  ADD COLUMN IF NOT EXISTS porta_smtp       numeric(5),
  ADD COLUMN IF NOT EXISTS usuario_aut_smtp varchar(200),
  ADD COLUMN IF NOT EXISTS senha_email      varchar(100);
