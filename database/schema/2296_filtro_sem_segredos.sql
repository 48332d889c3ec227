-- The free criterion a clerk types into a list's filter runs under velmo_filtro, for that
-- statement only: the role reads what the list screens show and none of the secrets below
-- (passwords, tokens, client secrets), neither by their columns nor by a view built on them.
-- The secrets are listed here, in one place; velmo.concede_leitura_do_filtro() grants the role
-- its reading from that list, and a migration that adds a secret adds its row and calls it again.
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'velmo_filtro') THEN
    CREATE ROLE velmo_filtro NOLOGIN NOINHERIT;
  END IF;
END $$;
-- The library's sessions (members of velmo_app) may switch to it.
GRANT velmo_filtro TO velmo_app;

CREATE TABLE velmo.coluna_secreta (
  esquema name NOT NULL,
  tabela  name NOT NULL,
  coluna  name NOT NULL,
  o_que   varchar(200) NOT NULL,
  PRIMARY KEY (esquema, tabela, coluna)
);
INSERT INTO velmo.coluna_secreta (esquema, tabela, coluna, o_que) VALUES
  ('velmo_nfe', 'parametros',          'senha_certificado',     'senha do certificado digital'),
  ('velmo_nfe', 'parametros',          'edoc_senha',            'senha do servidor de documentos'),
  ('velmo_nfe', 'parametros',          'senha_email',           'senha do e-mail dos documentos'),
  ('velmo_pdv', 'parametros',          'edoc_senha',            'senha do servidor de documentos do PDV'),
  ('velmo_fin', 'parametros_cobranca', 'qr_code_client_secret', 'client secret do PIX'),
  ('velmo_mat', 'integracao_api',      'senha',                 'senha da integração (checkout)'),
  ('velmo_mat', 'integracao_api',      'token',                 'token da integração (checkout)'),
  ('velmo_fis', 'seguradora',          'senha_web_service',     'senha da averbação do seguro'),
  ('velmo_fis', 'empresa',             'senha_faturamento',     'senha do e-mail do faturamento'),
  ('velmo_ven', 'parametros',          'senha_safe_trace',      'senha da rastreabilidade'),
  ('velmo_ven', 'parametros',          'web_service_senha',     'senha do monitoramento de viagens');

-- Grants velmo_filtro SELECT on every table and view of the library's schemas, but only the
-- other columns of a table that holds a secret and nothing of a view that reads one (directly,
-- through another view, or by a whole-row reference). Idempotent.
CREATE OR REPLACE PROCEDURE velmo.concede_leitura_do_filtro()
LANGUAGE plpgsql AS $$
DECLARE
  s name;
  r record;
  colunas text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'velmo%' ORDER BY nspname LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO velmo_filtro', s);
    -- Also takes back every column privilege given before.
    EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA %I FROM velmo_filtro', s);
  END LOOP;
  FOR r IN
    WITH RECURSIVE segredo AS (
      SELECT a.attrelid, a.attnum
        FROM velmo.coluna_secreta c
        JOIN pg_namespace n ON n.nspname = c.esquema
        JOIN pg_class t ON t.relnamespace = n.oid AND t.relname = c.tabela
        JOIN pg_attribute a ON a.attrelid = t.oid AND a.attname = c.coluna AND NOT a.attisdropped
    ), leitora (oid) AS (
      SELECT w.ev_class
        FROM pg_depend d
        JOIN pg_rewrite w ON w.oid = d.objid
        JOIN segredo g ON d.refobjid = g.attrelid AND (d.refobjsubid = g.attnum OR d.refobjsubid = 0)
       WHERE d.classid = 'pg_rewrite'::regclass AND d.refclassid = 'pg_class'::regclass AND w.ev_class <> g.attrelid
      UNION
      SELECT w.ev_class
        FROM pg_depend d
        JOIN pg_rewrite w ON w.oid = d.objid
        JOIN leitora l ON d.refobjid = l.oid
       WHERE d.classid = 'pg_rewrite'::regclass AND d.refclassid = 'pg_class'::regclass AND w.ev_class <> l.oid
    )
    SELECT c.oid, n.nspname, c.relname,
           EXISTS (SELECT 1 FROM leitora l WHERE l.oid = c.oid) AS le_segredo,
           EXISTS (SELECT 1 FROM segredo g WHERE g.attrelid = c.oid) AS tem_segredo
      FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
     WHERE n.nspname LIKE 'velmo%' AND c.relkind IN ('r', 'p', 'v', 'm', 'f')
  LOOP
    IF r.le_segredo THEN
      CONTINUE;
    ELSIF r.tem_segredo THEN
      SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) INTO colunas
        FROM pg_attribute a
       WHERE a.attrelid = r.oid AND a.attnum > 0 AND NOT a.attisdropped
         AND NOT EXISTS (SELECT 1 FROM velmo.coluna_secreta c
                          WHERE c.esquema = r.nspname AND c.tabela = r.relname AND c.coluna = a.attname);
      EXECUTE format('GRANT SELECT (%s) ON %I.%I TO velmo_filtro', colunas, r.nspname, r.relname);
    ELSE
      EXECUTE format('GRANT SELECT ON %I.%I TO velmo_filtro', r.nspname, r.relname);
    END IF;
  END LOOP;
END $$;

CALL velmo.concede_leitura_do_filtro();

-- Tables made by later migrations are read by the filter too; one with a secret column is
-- listed above and the procedure called again.
ALTER DEFAULT PRIVILEGES GRANT SELECT ON TABLES TO velmo_filtro;

-- Within one statement the criterion could switch back to the session's own role with
-- set_config('role', ...) and read a secret through a routine that runs a query of its own
-- (query_to_xml, ...). Only the library's role changes settings; the filter's role cannot.
REVOKE EXECUTE ON FUNCTION pg_catalog.set_config(text, text, boolean) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pg_catalog.set_config(text, text, boolean) TO velmo_app;
