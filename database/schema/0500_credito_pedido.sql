-- The customer's credit on the order detail: the outside credit-analysis supplier and its logo,
-- the right to ask for a higher limit, the requests themselves, and the balance an item saw.
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS forma_analise_credito   numeric(1),
  ADD COLUMN IF NOT EXISTS id_tipo_analise_credito numeric(12);

CREATE TABLE IF NOT EXISTS velmo_fin.tipo_analise_credito (
  id_tipo_analise_credito numeric(12) PRIMARY KEY,
  descricao               varchar(100),
  supplier_logotipo       bytea
);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS ativar_controle_anali_credito numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS velmo_ven.permissao_analise_credito (
  codigo_empresa    numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  usuario           varchar(30) NOT NULL,
  solicitar_credito numeric(1) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_empresa, usuario)
);

CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_limite_solicitacao;
CREATE TABLE IF NOT EXISTS velmo_fin.limite_solicitacao (
  id_limite_solicitacao       numeric(12) PRIMARY KEY,
  codigo_cliente              numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  data                        timestamp(0) NOT NULL,
  usuario                     varchar(30) NOT NULL,
  valor_solicitado            numeric(15,2),
  situacao                    varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'E', 'A', 'C')),
  data_situacao               timestamp(0),
  valor_anterior              numeric(15,2),
  valor_recomendado           numeric(15,2),
  observacao                  varchar(4000),
  sequencial_situacao_cliente numeric(12),
  situacao_aprovada           varchar(1),
  motivo                      varchar(128),
  valor_aprovado              numeric(15,2),
  data_aprovacao              timestamp(0),
  usuario_aprovacao           varchar(30),
  origem                      varchar(2) NOT NULL CHECK (origem IN ('MA', 'TE', 'EN', 'ES', 'PD', 'PW', 'FC'))
);
CREATE INDEX IF NOT EXISTS limite_solicitacao_data ON velmo_fin.limite_solicitacao (data);

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS limite_credito_cliente numeric(15,2);

-- What the header checks at save read that the schema lacked: the category's return of goods
-- processed for another party and its entry-consistency flag, the platform grouping switch.
ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS retorno_benef_terceiro    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gera_consistencia_entrada numeric(1) DEFAULT 0;
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS utiliza_pedido_plataforma varchar(1) DEFAULT '0';
-- A condition allowed for a customer situation may be limited to one company (null: every one).
ALTER TABLE velmo_fin.condicao_situacao
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5);
