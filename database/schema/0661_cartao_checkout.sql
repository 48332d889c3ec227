-- The card checkout: the service's login and its stored token in the integration registry, the
-- path of each resource and whether it is enabled, the order's card-transaction history with
-- the meanings of the answer codes, and the queue of notifications to the customer.
ALTER TABLE velmo_mat.integracao_api
  ADD COLUMN IF NOT EXISTS usuario        varchar(200),
  ADD COLUMN IF NOT EXISTS senha          varchar(200),
  ADD COLUMN IF NOT EXISTS token          varchar(4000),
  ADD COLUMN IF NOT EXISTS validade_token timestamp(0);
ALTER TABLE velmo_mat.integracao_recurso
  ADD COLUMN IF NOT EXISTS caminho    varchar(500),
  ADD COLUMN IF NOT EXISTS habilitado numeric(1) NOT NULL DEFAULT 1;
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_historico_transacao_cartao;
CREATE TABLE IF NOT EXISTS velmo_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_historico_transacao_cartao'),
  sequencial_pedido             numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  operacao                      varchar(1) NOT NULL CHECK (operacao IN ('A', 'C', 'P', 'F', 'V')),
  data                          timestamp(0) NOT NULL,
  data_evento                   timestamp(0),
  vigencia_autorizacao          timestamp(0),
  valor                         numeric(15,2),
  status                        numeric(2),
  bandeira                      varchar(30),
  codigo_autorizacao            varchar(30),
  link_preautorizacao           varchar(500),
  motivo                        varchar(10)
);
CREATE INDEX IF NOT EXISTS historico_transacao_cartao_pedido ON velmo_ven.historico_transacao_cartao (sequencial_pedido);
CREATE TABLE IF NOT EXISTS velmo_ven.motivo_autorizacao_pagamento (
  codigo_resposta varchar(10) PRIMARY KEY,
  significado     varchar(300)
);
CREATE SEQUENCE IF NOT EXISTS velmo.sq_notificacao;
CREATE TABLE IF NOT EXISTS velmo.notificacao (
  id_notificacao    numeric(12) PRIMARY KEY DEFAULT nextval('velmo.sq_notificacao'),
  tipo              varchar(30) NOT NULL,
  sequencial_pedido numeric(12) REFERENCES velmo_ven.pedido,
  texto             varchar(1000),
  data              timestamp(0) NOT NULL,
  enviada           numeric(1) NOT NULL DEFAULT 0
);
