-- A session whose first use of its key falls in a read-only transaction (a report, a read-only
-- role) gets its key without the purge of ended sessions' rows, which it may not write; a later
-- session's first call purges them.
CREATE OR REPLACE FUNCTION velmo.sessao_inicia() RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  k text;
BEGIN
  SELECT pid || '@' || to_char(backend_start AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS')
    INTO k FROM pg_stat_activity WHERE pid = pg_backend_pid();
  PERFORM set_config('velmo.sessao', k, false);
  IF current_setting('transaction_read_only') = 'on' THEN
    RETURN k;
  END IF;
  DELETE FROM velmo.clausula_in_sessao c
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                      WHERE a.pid || '@' || to_char(a.backend_start AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS') = c.sessao);
  DELETE FROM velmo.velmo_session_dados s
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                      WHERE a.pid || '@' || to_char(a.backend_start AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS') = s.sessao);
  RETURN k;
END $$;
