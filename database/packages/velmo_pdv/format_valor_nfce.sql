-- A value as the coupon layouts want it: rounded (half away from zero) to the decimals, a point
-- as decimal separator, no thousands separator; null stays null.
CREATE OR REPLACE FUNCTION velmo_pdv.format_valor_nfce(p_valor numeric, p_decimais integer) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_valor IS NULL THEN NULL
              WHEN COALESCE(p_decimais, 0) <= 0 THEN CAST(round(p_valor) AS varchar)
              ELSE CAST(round(p_valor, p_decimais) AS varchar) END
$$;

-- The digits of a text, in order; empty gives null.
CREATE OR REPLACE FUNCTION velmo_pdv.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT velmo.so_numero(p_texto)
$$;
