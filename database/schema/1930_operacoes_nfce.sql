-- What the coupon operations of the point of sale keep beyond the send: the stations' emission
-- type and its log, the closings of a station's day (a coupon of a closed day is not cancelled),
-- the cancellation protocol, the coupon's creation, its left-out flag and its contingency mark.

ALTER TABLE velmo_pdv.pdv
  ADD COLUMN IF NOT EXISTS tipo_emissao      varchar(10),
  ADD COLUMN IF NOT EXISTS contingencia_data timestamp(0),
  ADD COLUMN IF NOT EXISTS ativo             numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  ADD COLUMN IF NOT EXISTS modo_integracao   varchar(10) NOT NULL DEFAULT 'ONLINE';
CREATE INDEX IF NOT EXISTS ix_pdv_empresa ON velmo_pdv.pdv (codigo_empresa);

CREATE SEQUENCE IF NOT EXISTS velmo_pdv.sq_pdv_log_tipo_emissao;
CREATE TABLE IF NOT EXISTS velmo_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao numeric(12) PRIMARY KEY DEFAULT nextval('velmo_pdv.sq_pdv_log_tipo_emissao'),
  sequencial_pdv          numeric(12) NOT NULL REFERENCES velmo_pdv.pdv,
  data                    timestamp(0) NOT NULL,
  motivo                  varchar(256),
  tipo_emissao            varchar(10),
  usuario                 varchar(60),
  id_usuario              numeric(12),
  contingencia_forma      varchar(30)
);
CREATE INDEX IF NOT EXISTS ix_pdv_log_tipo_emissao_pdv ON velmo_pdv.pdv_log_tipo_emissao (sequencial_pdv);

CREATE TABLE IF NOT EXISTS velmo_pdv.fechamento (
  sequencial_pdv  numeric(12) NOT NULL REFERENCES velmo_pdv.pdv,
  data_fechamento timestamp(0) NOT NULL,
  PRIMARY KEY (sequencial_pdv, data_fechamento)
);

ALTER TABLE velmo_pdv.cupom
  ADD COLUMN IF NOT EXISTS cancelamento_protocolo        varchar(60),
  ADD COLUMN IF NOT EXISTS criacao_data                  timestamp(0) DEFAULT velmo.sysdate(),
  ADD COLUMN IF NOT EXISTS situacao_cupom_ignorado       varchar(1),
  ADD COLUMN IF NOT EXISTS resolver_contingencia_offline numeric(1) NOT NULL DEFAULT 0 CHECK (resolver_contingencia_offline IN (0, 1));

-- The document model of an MDF-e (58 unless stored otherwise).
ALTER TABLE velmo_fis.mdfe ADD COLUMN IF NOT EXISTS modelo varchar(2);
