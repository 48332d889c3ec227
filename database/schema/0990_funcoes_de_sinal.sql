-- Ending another session, cancelling its statement or signalling the server is the
-- administrator's alone. The server lets any role end or cancel the sessions of its own role, and
-- every clerk signs in under one role: a typed filter criterion (read-only and time-limited, but
-- run as that role) could end any other clerk's session. The library never calls these
-- functions: its own time-outs are the server's statement time-out and the client library's
-- cancel request, which needs no function. Taken from PUBLIC and the application's roles (and
-- their members) in this database; run again, it changes nothing.
DO $$
DECLARE
  f record;
  r record;
BEGIN
  FOR f IN SELECT CAST(CAST(p.oid AS regprocedure) AS text) assinatura
             FROM pg_proc p
             JOIN pg_namespace n ON n.oid = p.pronamespace
            WHERE n.nspname = 'pg_catalog'
              AND p.proname IN ('pg_cancel_backend', 'pg_terminate_backend', 'pg_reload_conf', 'pg_rotate_logfile',
                                'pg_log_backend_memory_contexts', 'pg_promote')
            ORDER BY 1
  LOOP
    EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', f.assinatura);
    FOR r IN SELECT a.rolname FROM pg_roles a
              WHERE NOT a.rolsuper
                AND (a.rolname IN ('velmo', 'velmo_app') OR pg_has_role(a.oid, 'velmo_app', 'MEMBER'))
              ORDER BY 1
    LOOP
      EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM %I', f.assinatura, r.rolname);
    END LOOP;
  END LOOP;
  -- The server's own role for signalling other roles' sessions.
  FOR r IN SELECT a.rolname FROM pg_auth_members m
             JOIN pg_roles g ON g.oid = m.roleid
             JOIN pg_roles a ON a.oid = m.member
            WHERE g.rolname = 'pg_signal_backend'
              AND (a.rolname IN ('velmo', 'velmo_app') OR pg_has_role(a.oid, 'velmo_app', 'MEMBER'))
  LOOP
    EXECUTE format('REVOKE pg_signal_backend FROM %I', r.rolname);
  END LOOP;
  -- A migrating role that may not take these rights leaves them in place: say so, loudly.
  IF has_function_privilege('public', 'pg_terminate_backend(integer, bigint)', 'EXECUTE')
     OR has_function_privilege('public', 'pg_cancel_backend(integer)', 'EXECUTE') THEN
    RAISE WARNING 'EXECUTE de pg_terminate_backend e pg_cancel_backend continua concedido a PUBLIC: '
                  'o administrador do servidor deve revogá-lo neste banco';
  END IF;
END $$;
