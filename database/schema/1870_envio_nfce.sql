-- What the send of a coupon (or of an NF-e the point of sale issues) through the document server
-- keeps on the coupon: the authorisation, the returned XML and answer, the progress log, the
-- cancellation fields, and the receipts a cancellation marks as not sent.

ALTER TABLE velmo_pdv.cupom
  ADD COLUMN IF NOT EXISTS numero_protocolo    varchar(60),
  ADD COLUMN IF NOT EXISTS id_transmitido      numeric(1),
  ADD COLUMN IF NOT EXISTS xml_sefaz           text,
  ADD COLUMN IF NOT EXISTS retorno_sefaz       text,
  ADD COLUMN IF NOT EXISTS log_operacao_venda  text,
  ADD COLUMN IF NOT EXISTS log_operacao_envio  text,
  ADD COLUMN IF NOT EXISTS cancelamento_data   timestamp(0),
  ADD COLUMN IF NOT EXISTS cancelamento_motivo varchar(255),
  ADD COLUMN IF NOT EXISTS cancelamento_user   varchar(30),
  ADD COLUMN IF NOT EXISTS situacao_ws_offline varchar(1);

ALTER TABLE velmo_pdv.forma_pagamento
  ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1));

ALTER TABLE velmo_pdv.cupom_recebimento
  ADD COLUMN IF NOT EXISTS recebimento_enviado numeric(1) NOT NULL DEFAULT 1 CHECK (recebimento_enviado IN (0, 1));
