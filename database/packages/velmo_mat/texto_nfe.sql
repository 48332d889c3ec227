-- Field forms of the legacy NF-e text.

-- An amount in the Brazilian form of free texts: "." for thousands, "," for decimals (1.234,50).
CREATE OR REPLACE FUNCTION velmo_mat.valor_texto_nfe(p_valor numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(translate(to_char(round(COALESCE(p_valor, 0), 2), 'FM999,999,999,990.00'), ',.', '.,') AS varchar)
$$;

-- A phone as the NF-e takes it: its digits cut to 11, padded with blanks on the left to 11, the
-- first position dropped and the blanks taken out; one blank when there are no digits.
CREATE OR REPLACE FUNCTION velmo_mat.fone_nfe(p_fone varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(COALESCE(NULLIF(replace(substr(lpad(left(velmo.so_numero(COALESCE(p_fone, '')), 11), 11, ' '), 2), ' ', ''),
                              ''), ' ') AS varchar)
$$;

-- A text field: trimmed, one blank when empty.
CREATE OR REPLACE FUNCTION velmo_mat.campo_nfe(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(COALESCE(NULLIF(trim(p_texto), ''), ' ') AS varchar)
$$;
