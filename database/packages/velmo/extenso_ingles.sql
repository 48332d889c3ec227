-- An amount in English words, upper case, for the layouts printed in English: the whole part
-- ("ONE MILLION TWO HUNDRED THOUSAND ONE HUNDRED") and, when there are cents, " AND nn/100".
-- Null gives null.
CREATE OR REPLACE FUNCTION velmo.extenso_ingles__centenas(p_n integer) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades varchar[] := ARRAY['ONE', 'TWO', 'THREE', 'FOUR', 'FIVE', 'SIX', 'SEVEN', 'EIGHT', 'NINE', 'TEN', 'ELEVEN',
    'TWELVE', 'THIRTEEN', 'FOURTEEN', 'FIFTEEN', 'SIXTEEN', 'SEVENTEEN', 'EIGHTEEN', 'NINETEEN'];
  dezenas varchar[] := ARRAY['', 'TWENTY', 'THIRTY', 'FORTY', 'FIFTY', 'SIXTY', 'SEVENTY', 'EIGHTY', 'NINETY'];
  c integer := p_n / 100;
  r integer := p_n % 100;
  t varchar := '';
BEGIN
  IF c > 0 THEN t := unidades[c] || ' HUNDRED'; END IF;
  IF r > 0 THEN
    IF t <> '' THEN t := t || ' '; END IF;
    IF r < 20 THEN
      t := t || unidades[r];
    ELSE
      t := t || dezenas[r / 10];
      IF r % 10 > 0 THEN t := t || '-' || unidades[r % 10]; END IF;
    END IF;
  END IF;
  RETURN t;
END $$;

CREATE OR REPLACE FUNCTION velmo.extenso_ingles(p_valor numeric) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v numeric := round(abs(p_valor), 2);
  inteiro bigint := trunc(v);
  centavos integer := round((v - trunc(v)) * 100);
  escalas varchar[] := ARRAY['', ' THOUSAND', ' MILLION', ' BILLION', ' TRILLION'];
  grupo integer;
  i integer := 1;
  t varchar := '';
BEGIN
  IF p_valor IS NULL THEN RETURN NULL; END IF;
  IF inteiro = 0 THEN t := 'ZERO'; END IF;
  WHILE inteiro > 0 AND i <= 5 LOOP
    grupo := inteiro % 1000;
    IF grupo > 0 THEN
      t := velmo.extenso_ingles__centenas(grupo) || escalas[i] || CASE WHEN t <> '' THEN ' ' || t ELSE '' END;
    END IF;
    inteiro := inteiro / 1000;
    i := i + 1;
  END LOOP;
  IF centavos > 0 THEN
    t := t || ' AND ' || lpad(CAST(centavos AS text), 2, '0') || '/100';
  END IF;
  RETURN t;
END $$;
