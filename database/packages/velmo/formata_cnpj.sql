-- A CNPJ (14 digits) or CPF (11 digits) with its punctuation; any other text as it is.
CREATE OR REPLACE FUNCTION velmo.formata_cnpj(p_numero varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d varchar := regexp_replace(COALESCE(p_numero, ''), '[^0-9]', '', 'g');
BEGIN
  IF length(d) = 14 THEN
    RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' || substr(d, 9, 4) || '-' || substr(d, 13, 2);
  ELSIF length(d) = 11 THEN
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
  END IF;
  RETURN p_numero;
END $$;
