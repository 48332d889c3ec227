-- The integration registry for the whole system and its log: a resource of a service gets its
-- path after the service's URL, the fields the job scheduler keeps, and the moment and state of
-- its last logged call; the log keeps one row per call, a failed one pending until a later call
-- for the same resource, identifier and key supersedes it.
ALTER TABLE velmo_mat.integracao_recurso
  ADD COLUMN IF NOT EXISTS stored_procedure    varchar(500),
  ADD COLUMN IF NOT EXISTS frequencia          numeric(10),
  ADD COLUMN IF NOT EXISTS id_job              numeric(12),
  ADD COLUMN IF NOT EXISTS resolve_automatico  numeric(1),
  ADD COLUMN IF NOT EXISTS ponteiro_integracao varchar(30),
  ADD COLUMN IF NOT EXISTS ultima_mensagem     varchar(100);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_integracao_log;
CREATE TABLE IF NOT EXISTS velmo_mat.integracao_log (
  id_integracao_log     numeric(12) PRIMARY KEY,
  id_integracao_recurso numeric(12) NOT NULL REFERENCES velmo_mat.integracao_recurso,
  timestamp_log         timestamp(0) NOT NULL,
  identificador         varchar(200),
  chave                 varchar(100),
  situacao              varchar(100) NOT NULL,
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1) NOT NULL DEFAULT 0 CHECK (resolve_integracao IN (0, 1)),
  id_resolve_integracao numeric(12) REFERENCES velmo_mat.integracao_log
);
-- The pending rows of a resource and key, which each new call looks for.
CREATE INDEX IF NOT EXISTS integracao_log_pendente
  ON velmo_mat.integracao_log (id_integracao_recurso, chave) WHERE resolve_integracao = 1;
