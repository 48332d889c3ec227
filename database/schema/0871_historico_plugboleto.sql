-- The exchanges with the online slip service, one row per title and exchange.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_historico_plugboleto;
CREATE TABLE IF NOT EXISTS velmo_fin.historico_plugboleto (
  id_historico_plugboleto   numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_historico_plugboleto'),
  sequencial_titulo_receber numeric(12),
  json_envio                text,
  json_retorno              text,
  resultado                 varchar(20),
  mensagem                  text,
  usuario_criacao           varchar(60) NOT NULL DEFAULT current_user,
  data_criacao              timestamp(0) NOT NULL DEFAULT velmo.sysdate()
);
CREATE INDEX IF NOT EXISTS historico_plugboleto_titulo
  ON velmo_fin.historico_plugboleto (sequencial_titulo_receber, data_criacao);

-- The remittance type of the account, kept on a title once its slip is registered at the service.
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS tipo_remessa varchar(2);
