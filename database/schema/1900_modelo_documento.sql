-- The users' document templates: a text document with "<<FIELD>>" placeholders or a band report,
-- the queries that feed it and the parameters those queries take, reached through the folders
-- of the users' document groups.
CREATE TABLE IF NOT EXISTS velmo.grupo_documento_pasta (
  id_grupo_documento_pasta numeric(12) PRIMARY KEY,
  id_grupo_documento       numeric(12) NOT NULL,
  descricao                varchar(100)
);
CREATE TABLE IF NOT EXISTS velmo.grupo_documento_usuario (
  id_grupo_documento numeric(12) NOT NULL,
  usuario            varchar(60) NOT NULL,
  PRIMARY KEY (id_grupo_documento, usuario)
);
CREATE TABLE IF NOT EXISTS velmo.modelo_documento (
  id_modelo_documento      numeric(12) PRIMARY KEY,
  descricao                varchar(100) NOT NULL,
  tipo                     varchar(1),
  modelo                   bytea,
  nome_arquivo             varchar(255),
  id_grupo_documento_pasta numeric(12) REFERENCES velmo.grupo_documento_pasta
);
CREATE TABLE IF NOT EXISTS velmo.modelo_documento_query (
  id_modelo_documento_query numeric(12) PRIMARY KEY,
  id_modelo_documento       numeric(12) NOT NULL REFERENCES velmo.modelo_documento ON DELETE CASCADE,
  nome                      varchar(30) NOT NULL,
  comando_sql               text NOT NULL,
  pesquisa                  numeric(1) DEFAULT 0 CHECK (pesquisa IN (0, 1)),
  id_query_master           numeric(12) REFERENCES velmo.modelo_documento_query,
  UNIQUE (id_modelo_documento, nome)
);
CREATE TABLE IF NOT EXISTS velmo.modelo_documento_parametro (
  id_modelo_documento       numeric(12) NOT NULL REFERENCES velmo.modelo_documento ON DELETE CASCADE,
  nome                      varchar(30) NOT NULL,
  label                     varchar(60),
  tipo                      varchar(30),
  valor_default             varchar(4000),
  tamanho                   numeric(4) DEFAULT 100,
  ordem                     numeric(4) NOT NULL,
  pesquisa_descricao        numeric(1) DEFAULT 0,
  parametro_interno         numeric(1) DEFAULT 0,
  id_modelo_documento_query numeric(12) REFERENCES velmo.modelo_documento_query,
  PRIMARY KEY (id_modelo_documento, nome)
);
CREATE INDEX IF NOT EXISTS modelo_documento_pasta ON velmo.modelo_documento (id_grupo_documento_pasta);
