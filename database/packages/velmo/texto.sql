-- Text helpers of the database, for blocks that build numbers and codes out of texts.

-- Position of sub in str, counted from 1; 0 when absent (or either is null).
CREATE OR REPLACE FUNCTION velmo.pos(p_str varchar, p_sub varchar) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(COALESCE(strpos(p_str, p_sub), 0) AS numeric)
$$;

-- Only the digits of a text.
CREATE OR REPLACE FUNCTION velmo.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(regexp_replace(p_texto, '[^0-9]', '', 'g') AS varchar)
$$;

-- The text without its digits (letters, spaces and signs stay).
CREATE OR REPLACE FUNCTION velmo.so_caracter(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(regexp_replace(p_texto, '[0-9]', '', 'g') AS varchar)
$$;
