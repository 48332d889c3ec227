-- The schemas and the general objects every part of the library reads: session rows,
-- configuration row, selection table, audit log, user preferences, server clock, session state.

DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velmo') THEN
    CREATE ROLE velmo NOLOGIN;          -- the schema owner
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velmo_app') THEN
    CREATE ROLE velmo_app NOLOGIN;      -- the product's application role
  END IF;
END $$;

CREATE SCHEMA velmo;
CREATE SCHEMA velmo_ven;
CREATE SCHEMA velmo_fin;
CREATE SCHEMA velmo_mat;
CREATE SCHEMA velmo_fis;
CREATE SCHEMA velmo_nfe;
CREATE SCHEMA velmo_pec;
CREATE SCHEMA velmo_pdv;
CREATE SCHEMA velmo_fro;
CREATE SCHEMA velmo_rh;

-- One-row table for selects that need a FROM.
CREATE TABLE velmo.dual (dummy varchar(1) NOT NULL DEFAULT 'X');
INSERT INTO velmo.dual VALUES ('X');

-- The server's clock at the statement (not the transaction's start), to the second, plus an
-- offset that a test may set for its own session: SET velmo.sysdate_offset = '3 hours'.
CREATE FUNCTION velmo.sysdate() RETURNS timestamp(0)
LANGUAGE sql VOLATILE AS $$
  SELECT CAST(date_trunc('second', clock_timestamp()
              + COALESCE(CAST(NULLIF(current_setting('velmo.sysdate_offset', true), '') AS interval),
                         interval '0')) AS timestamp(0))
$$;

-- The key of this database session: the backend and its start, so that a reused process id
-- never inherits the rows of an ended session. Computed once per session; the first call of a
-- session purges the session-private rows of sessions that have ended.
CREATE FUNCTION velmo.sessao_inicia() RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  k text;
BEGIN
  SELECT pid || '@' || to_char(backend_start AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS')
    INTO k FROM pg_stat_activity WHERE pid = pg_backend_pid();
  PERFORM set_config('velmo.sessao', k, false);
  DELETE FROM velmo.clausula_in_sessao c
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                      WHERE a.pid || '@' || to_char(a.backend_start AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS') = c.sessao);
  DELETE FROM velmo.velmo_session_dados s
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                      WHERE a.pid || '@' || to_char(a.backend_start AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS') = s.sessao);
  RETURN k;
END $$;

CREATE FUNCTION velmo.sessao() RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(current_setting('velmo.sessao', true), ''), velmo.sessao_inicia())
$$;

-- Session parameter rows the host leaves for the library (names "*BDE*..." carry the engine's
-- connection parameters). Private to the session that wrote them.
CREATE TABLE velmo.velmo_session_dados (
  sessao  text NOT NULL DEFAULT velmo.sessao(),
  name    varchar(100) NOT NULL,
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX velmo_session_dados_sessao ON velmo.velmo_session_dados (sessao, name);
CREATE VIEW velmo.velmo_session AS
  SELECT name, c_value, n_value FROM velmo.velmo_session_dados WHERE sessao = velmo.sessao();

-- The selection table: sets of keys from screens to procedures and prints, under fixed keys.
-- Private to the session, like a global temporary table: two stations never see each other's
-- sets, and rows of ended sessions are purged.
CREATE TABLE velmo.clausula_in_sessao (
  sessao   text NOT NULL DEFAULT velmo.sessao(),
  chave    integer NOT NULL,
  numero   numeric,
  caracter varchar(4000),
  data     timestamp(0)
);
CREATE INDEX clausula_in_sessao_chave ON velmo.clausula_in_sessao (sessao, chave);
CREATE VIEW velmo.clausula_in AS
  SELECT chave, numero, caracter, data FROM velmo.clausula_in_sessao WHERE sessao = velmo.sessao();

-- The one configuration row; each subsystem adds the columns it reads.
CREATE TABLE velmo.config_velmo (
  id smallint PRIMARY KEY DEFAULT 1 CHECK (id = 1)
);
INSERT INTO velmo.config_velmo (id) VALUES (1);

-- The audit log.
CREATE TABLE velmo.log_velmo (
  usuario        varchar(30),
  data           timestamp(0),
  form           varchar(100),
  action         varchar(100),
  observacao     varchar(4000),
  campo          varchar(100),
  valor_anterior varchar(4000),
  valor_atual    varchar(4000)
);
CREATE INDEX log_velmo_data ON velmo.log_velmo (data);

-- The ticks of a screen's option boxes per database user, as ini text.
CREATE SEQUENCE velmo.sq_preferencia_usuario;
CREATE TABLE velmo.preferencia_usuario (
  id_preferencia_usuario numeric PRIMARY KEY,
  username               varchar(30) NOT NULL,
  form                   varchar(100) NOT NULL,
  preferencia            bytea,
  UNIQUE (username, form)
);

-- Messages of the error package: a row whose key (a constraint name, an error text or part of
-- one) occurs in a database error gives the text shown to the user.
CREATE TABLE velmo.mensagem_erro (
  chave    varchar(200) PRIMARY KEY,
  mensagem varchar(1000) NOT NULL
);
INSERT INTO velmo.mensagem_erro (chave, mensagem) VALUES
  ('duplicate key value violates unique constraint', 'Registro já cadastrado!'),
  ('violates foreign key constraint', 'Registro relacionado a outro cadastro. Operação não permitida!'),
  ('violates not-null constraint', 'Campo obrigatório não informado!'),
  ('violates check constraint', 'Valor inválido para o campo!');

-- The name of the database, as the product's session reports it.
CREATE VIEW velmo.parameters AS SELECT CAST(current_database() AS varchar(128)) AS name;
