-- The e-mail queue of the notices (written by the notification composer, sent by the server-side
-- sender), the text templates with their notification process, and what the slip notice reads.

CREATE SEQUENCE IF NOT EXISTS velmo.sq_processo_notificacao;
CREATE TABLE IF NOT EXISTS velmo.processo_notificacao (
  id_processo_notificacao numeric(12) PRIMARY KEY DEFAULT nextval('velmo.sq_processo_notificacao'),
  descricao               varchar(100) NOT NULL,
  remetente_default       varchar(200)
);

CREATE SEQUENCE IF NOT EXISTS velmo.sq_auto_texto;
CREATE TABLE IF NOT EXISTS velmo.auto_texto (
  id_auto_texto           numeric(12) PRIMARY KEY DEFAULT nextval('velmo.sq_auto_texto'),
  descricao               varchar(100) NOT NULL,
  assunto                 varchar(300),
  mensagem                text,
  id_processo_notificacao numeric(12) REFERENCES velmo.processo_notificacao
);

ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS id_auto_texto numeric(12) REFERENCES velmo.auto_texto;

-- Rows of the composer carry type "E" (e-mail), sender, recipients, the row they are about and the
-- filled template; the older order notices keep their own columns.
ALTER TABLE velmo.notificacao
  ADD COLUMN IF NOT EXISTS id_processo_notificacao numeric(12) REFERENCES velmo.processo_notificacao,
  ADD COLUMN IF NOT EXISTS remetente               varchar(200),
  ADD COLUMN IF NOT EXISTS destinatario            varchar(2000),
  ADD COLUMN IF NOT EXISTS tabela                  varchar(60),
  ADD COLUMN IF NOT EXISTS chave                   varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric(5),
  ADD COLUMN IF NOT EXISTS assunto                 varchar(300),
  ADD COLUMN IF NOT EXISTS mensagem                text;
CREATE INDEX IF NOT EXISTS notificacao_tabela_chave ON velmo.notificacao (tabela, chave);

CREATE SEQUENCE IF NOT EXISTS velmo.sq_notificacao_anexo;
CREATE TABLE IF NOT EXISTS velmo.notificacao_anexo (
  id_notificacao_anexo numeric(12) PRIMARY KEY DEFAULT nextval('velmo.sq_notificacao_anexo'),
  id_notificacao       numeric(12) NOT NULL REFERENCES velmo.notificacao ON DELETE CASCADE,
  nome_arquivo         varchar(260) NOT NULL,
  arquivo              bytea NOT NULL
);
CREATE INDEX IF NOT EXISTS notificacao_anexo_notificacao ON velmo.notificacao_anexo (id_notificacao);

-- The entity's own address; its typed addresses (FI: finance) are velmo_ven.entidade_email rows.
ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS email     varchar(200),
  ADD COLUMN IF NOT EXISTS tipo_mail varchar(2);
ALTER TABLE velmo_ven.entidade_email
  ALTER COLUMN id_entidade_email SET DEFAULT nextval('velmo_ven.sq_entidade_email');

-- How a user's e-document runs end: "V" opens the merged slips, anything else prints them.
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1);

-- What the slip run reads of the company's sales and finance parameters.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional      numeric(15,2);
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx varchar(260);
