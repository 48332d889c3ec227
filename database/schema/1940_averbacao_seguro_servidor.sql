-- The endorsement outcome kept on a CT-e's insurance rows, the retry of pending cancellations by
-- insurer, the endorsement numbers of the trip orders and of the manifests, and the CT-e batch
-- numbers of the document server.
ALTER TABLE velmo_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS origem_averbacao         varchar(1),
  ADD COLUMN IF NOT EXISTS xml_retorno_averbacao    text,
  ADD COLUMN IF NOT EXISTS xml_retorno_cancelamento text,
  ADD COLUMN IF NOT EXISTS usuario_averbacao        varchar(30),
  ADD COLUMN IF NOT EXISTS data_averbacao           timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento     varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento        timestamp(0);

-- 1: a cancellation whose endorsement failed is sent again, during numero_dia_envio days after
-- the CT-e's emission.
ALTER TABLE velmo_fis.seguradora
  ADD COLUMN IF NOT EXISTS bo_enviar_averbacao_pendente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numero_dia_envio             numeric(4) DEFAULT 0;

CREATE TABLE IF NOT EXISTS velmo_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric(12) PRIMARY KEY,
  id_cte_viagem_pedido        numeric(12) NOT NULL REFERENCES velmo_fis.cte_viagem_pedido ON DELETE CASCADE,
  id_seguradora               numeric(12) REFERENCES velmo_fis.seguradora,
  numero_averbacao            varchar(60)
);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_cte_viagem_pedido_seguro;
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_seguro_pedido ON velmo_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido);

CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_seguro (
  id_mdfe_seguro numeric(12) PRIMARY KEY,
  id_mdfe        numeric(12) NOT NULL REFERENCES velmo_fis.mdfe ON DELETE CASCADE
);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_seguro;
CREATE INDEX IF NOT EXISTS mdfe_seguro_mdfe ON velmo_fis.mdfe_seguro (id_mdfe);

CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric(12) PRIMARY KEY,
  id_mdfe_seguro           numeric(12) NOT NULL REFERENCES velmo_fis.mdfe_seguro ON DELETE CASCADE,
  numero_averbacao         varchar(60)
);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_seguro_averbacao;
CREATE INDEX IF NOT EXISTS mdfe_seguro_averbacao_seguro ON velmo_fis.mdfe_seguro_averbacao (id_mdfe_seguro);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_cte_numero_lote;
