-- Session state of the product: the current company and the user's rights on the open screen.
-- Kept in session settings, so each database session has its own.

CREATE OR REPLACE PROCEDURE velmo.pkg_velmo__set_empresa(p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('velmo.empresa', CAST(p_empresa AS text), false);
END $$;

CREATE OR REPLACE FUNCTION velmo.pkg_velmo__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CAST(NULLIF(current_setting('velmo.empresa', true), '') AS numeric)
$$;

CREATE OR REPLACE PROCEDURE velmo.pkg_velmo__set_usuario(p_usuario varchar)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('velmo.usuario', COALESCE(p_usuario, ''), false);
END $$;

-- Rights: 1 = not allowed. Set by the host for the screen it opens.
CREATE OR REPLACE PROCEDURE velmo.pkg_velmo__set_direitos(p_no_insert numeric, p_no_update numeric, p_no_delete numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('velmo.no_insert', COALESCE(CAST(p_no_insert AS text), ''), false);
  PERFORM set_config('velmo.no_update', COALESCE(CAST(p_no_update AS text), ''), false);
  PERFORM set_config('velmo.no_delete', COALESCE(CAST(p_no_delete AS text), ''), false);
END $$;

CREATE OR REPLACE FUNCTION velmo.pkg_velmo__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CAST(NULLIF(current_setting('velmo.no_insert', true), '') AS numeric) $$;
CREATE OR REPLACE FUNCTION velmo.pkg_velmo__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CAST(NULLIF(current_setting('velmo.no_update', true), '') AS numeric) $$;
CREATE OR REPLACE FUNCTION velmo.pkg_velmo__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CAST(NULLIF(current_setting('velmo.no_delete', true), '') AS numeric) $$;

-- The session's language, date and number settings.
CREATE OR REPLACE PROCEDURE velmo.set_nls_parameters()
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('IntervalStyle', 'postgres', false);
  PERFORM set_config('extra_float_digits', '1', false);
END $$;
