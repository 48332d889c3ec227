-- Check of a CPF or CNPJ by its two check digits. 'S' when valid, 'N' otherwise.
-- Accepted forms, blanks around them ignored: a CPF as 11 digits or "999.999.999-99"; a CNPJ as
-- 14 characters or "XX.XXX.XXX/XXXX-99", whose first twelve may be letters (the alphanumeric
-- CNPJ) and whose last two are digits. Any other text is no tax id. Each character counts as its
-- code minus 48 in both sums (a digit as itself, "A" as 17), so a numeric CNPJ checks as always.
CREATE OR REPLACE FUNCTION velmo_mat.cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  t text := upper(btrim(COALESCE(p_cnpj, '')));
  d text;
  n int;
  soma int;
  dv int;
  peso int;
  k int;
BEGIN
  IF t ~ '^[0-9]{11}$' OR t ~ '^[0-9]{3}\.[0-9]{3}\.[0-9]{3}-[0-9]{2}$' THEN
    d := regexp_replace(t, '[.-]', '', 'g');
  ELSIF t ~ '^[0-9A-Z]{12}[0-9]{2}$' OR t ~ '^[0-9A-Z]{2}\.[0-9A-Z]{3}\.[0-9A-Z]{3}/[0-9A-Z]{4}-[0-9]{2}$' THEN
    d := regexp_replace(t, '[./-]', '', 'g');
  ELSE
    RETURN 'N';
  END IF;
  n := length(d);
  IF d = repeat(substr(d, 1, 1), n) THEN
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
      soma := soma + (ascii(substr(d, i, 1)) - 48) * peso;
    END LOOP;
    dv := 11 - (soma % 11);
    IF dv >= 10 THEN dv := 0; END IF;
    IF dv <> ascii(substr(d, n - 2 + k, 1)) - 48 THEN
      RETURN 'N';
    END IF;
  END LOOP;
  RETURN 'S';
END $$;
