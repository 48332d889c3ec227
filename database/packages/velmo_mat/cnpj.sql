-- Check of a CNPJ (14 digits) or CPF (11 digits) by its two check digits; punctuation is
-- ignored. 'S' when valid, 'N' otherwise.
CREATE OR REPLACE FUNCTION velmo_mat.cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := regexp_replace(COALESCE(p_cnpj, ''), '[^0-9]', '', 'g');
  n int := length(d);
  soma int;
  dv int;
  peso int;
  k int;
BEGIN
  IF n NOT IN (11, 14) OR d = repeat(substr(d, 1, 1), n) THEN
    RETURN 'N';
  END IF;
  FOR k IN 1..2 LOOP
    soma := 0;
    FOR i IN 1..(n - 3 + k) LOOP
      IF n = 14 THEN
        peso := ((n - 3 + k - i) % 8) + 2;    -- 2..9 from the right, repeating
      ELSE
        peso := (n - 3 + k) - i + 2;          -- 2, 3, ... from the right
      END IF;
      soma := soma + CAST(substr(d, i, 1) AS int) * peso;
    END LOOP;
    dv := 11 - (soma % 11);
    IF dv >= 10 THEN dv := 0; END IF;
    IF dv <> CAST(substr(d, n - 2 + k, 1) AS int) THEN
      RETURN 'N';
    END IF;
  END LOOP;
  RETURN 'S';
END $$;
