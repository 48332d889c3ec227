-- The CT-e side of the in-process e-document panel: what its lists, its checks and its state
-- writers read and write of a CT-e, and the CT-e categories (a manual one is never ticked).

CREATE TABLE IF NOT EXISTS velmo_fis.categoria_cte (
  id_categoria_cte numeric(12) PRIMARY KEY,
  descricao        varchar(100),
  documento_manual numeric(1) NOT NULL DEFAULT 0 CHECK (documento_manual IN (0, 1))
);

ALTER TABLE velmo_fis.cte
  ADD COLUMN IF NOT EXISTS codigo_empresa             numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS id_entidade_emit           numeric(12),
  ADD COLUMN IF NOT EXISTS id_categoria_cte           numeric(12) REFERENCES velmo_fis.categoria_cte,
  ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido       numeric(12),
  ADD COLUMN IF NOT EXISTS modelo                     varchar(2) DEFAULT '57',
  ADD COLUMN IF NOT EXISTS especie                    varchar(5) DEFAULT 'CTE',
  ADD COLUMN IF NOT EXISTS serie                      varchar(3),
  ADD COLUMN IF NOT EXISTS numero_documento           numeric(9),
  ADD COLUMN IF NOT EXISTS fechado                    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS forma_emissao              numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS data_emissao               timestamp(0),
  ADD COLUMN IF NOT EXISTS data_autorizacao           timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo           varchar(20),
  ADD COLUMN IF NOT EXISTS contingencia_data          timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa varchar(256),
  ADD COLUMN IF NOT EXISTS usuario_criacao            varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_transmissao        varchar(30),
  ADD COLUMN IF NOT EXISTS nome_destinatario          varchar(100),
  ADD COLUMN IF NOT EXISTS valor_total_carga          numeric(15, 2),
  -- The service's total, which the list shows as VALOR_PREST_SERVICO_TOTAL, is the TX2's column.
  ADD COLUMN IF NOT EXISTS valor_prestacao_servico_total numeric(15, 2);
CREATE INDEX IF NOT EXISTS cte_numero ON velmo_fis.cte (codigo_empresa, numero_documento);
