-- The library's sessions sign in as an ordinary login role, a member of velmo_app: it reads and
-- writes the rows of the schemas and runs their routines; it owns nothing, so it can neither
-- change the schema nor read the server's files. Objects that later migrations make (run by the
-- same administrator) get the same rights by default.
DO $$
DECLARE
  s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'velmo%' ORDER BY nspname LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO velmo_app', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO velmo_app', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO velmo_app', s);
    EXECUTE format('GRANT EXECUTE ON ALL ROUTINES IN SCHEMA %I TO velmo_app', s);
  END LOOP;
END $$;
ALTER DEFAULT PRIVILEGES GRANT USAGE ON SCHEMAS TO velmo_app;
ALTER DEFAULT PRIVILEGES GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO velmo_app;
ALTER DEFAULT PRIVILEGES GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO velmo_app;
