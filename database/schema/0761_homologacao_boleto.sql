-- The slip-configuration approval rows get their own key and keep who stored the configuration
-- key, when and in which layout version; each key stored leaves a history row.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_homologacao_boleto;
ALTER TABLE velmo_fin.homologacao_boleto
  ADD COLUMN IF NOT EXISTS id_homologacao_boleto numeric(12) NOT NULL DEFAULT nextval('velmo_fin.sq_homologacao_boleto'),
  ADD COLUMN IF NOT EXISTS data_chave_boleto     timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_chave_boleto  varchar(60),
  ADD COLUMN IF NOT EXISTS versao_chave_boleto   integer,
  ALTER COLUMN chave_boleto TYPE text;
CREATE UNIQUE INDEX IF NOT EXISTS homologacao_boleto_id ON velmo_fin.homologacao_boleto (id_homologacao_boleto);

CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_historico_homologacao;
CREATE TABLE IF NOT EXISTS velmo_fin.historico_homologacao (
  id_historico_homologacao  numeric(12) PRIMARY KEY,
  sequencial_conta_corrente numeric(12) REFERENCES velmo_fin.conta_corrente,
  id_especie_cobranca       numeric(12),
  tipo                      varchar(1) NOT NULL,   -- B: the key stored by a slip
  sequencial_titulo_receber numeric(12),
  usuario                   varchar(60),
  data                      timestamp(0)
);
CREATE INDEX IF NOT EXISTS historico_homologacao_conta ON velmo_fin.historico_homologacao (sequencial_conta_corrente);

-- The finance parameter the slip's configuration key reads.
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric(1) NOT NULL DEFAULT 0 CHECK (imprime_comprovante_entrega IN (0, 1));
