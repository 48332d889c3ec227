-- Remittance helpers.

-- The beneficiary code of a bank as its remittances and slip servers take it: the code and its
-- digit as one run of digits (blanks, dots and dashes dropped); null when it holds no digit.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_remessa__formata_codigo_cedente(p_codigo_banco numeric, p_codigo varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(NULLIF(regexp_replace(COALESCE(p_codigo, ''), '[^0-9]', '', 'g'), '') AS varchar)
$$;
