-- The digits of a text, in order ("AB-12.3" gives "123"); empty gives null.
CREATE OR REPLACE FUNCTION velmo.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(regexp_replace(COALESCE(p_texto, ''), '[^0-9]', '', 'g'), '')
$$;
