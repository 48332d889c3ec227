-- Replication mode of a session: while it is on, the session's writes are the copy of a change
-- made on the other site (a box moved between this database and the master), which whatever
-- copies rows between the sites must not send back. The mode is a session setting, so a
-- transaction that rolls back takes its switch back too.
CREATE OR REPLACE FUNCTION velmo.pkg_rpl__enable_replication_mode() RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  PERFORM set_config('velmo.modo_replicacao', '1', false);
END $$;

CREATE OR REPLACE FUNCTION velmo.pkg_rpl__disable_replication_mode() RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  PERFORM set_config('velmo.modo_replicacao', '0', false);
END $$;

-- Whether the session is in replication mode.
CREATE OR REPLACE FUNCTION velmo.pkg_rpl__replication_mode() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(current_setting('velmo.modo_replicacao', true), '0') = '1'
$$;
