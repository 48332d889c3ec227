-- An amount in Spanish words, upper case, for the layouts printed in Spanish: the whole part
-- ("UN MILLÓN DOSCIENTOS MIL CIEN") and, when there are cents, " CON nn/100". Null gives null.
CREATE OR REPLACE FUNCTION velmo.extenso_espanhol__centenas(p_n integer) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades varchar[] := ARRAY['UNO', 'DOS', 'TRES', 'CUATRO', 'CINCO', 'SEIS', 'SIETE', 'OCHO', 'NUEVE', 'DIEZ',
    'ONCE', 'DOCE', 'TRECE', 'CATORCE', 'QUINCE', 'DIECISÉIS', 'DIECISIETE', 'DIECIOCHO', 'DIECINUEVE', 'VEINTE',
    'VEINTIUNO', 'VEINTIDÓS', 'VEINTITRÉS', 'VEINTICUATRO', 'VEINTICINCO', 'VEINTISÉIS', 'VEINTISIETE', 'VEINTIOCHO',
    'VEINTINUEVE'];
  decenas varchar[] := ARRAY['', '', 'TREINTA', 'CUARENTA', 'CINCUENTA', 'SESENTA', 'SETENTA', 'OCHENTA', 'NOVENTA'];
  centenas varchar[] := ARRAY['CIENTO', 'DOSCIENTOS', 'TRESCIENTOS', 'CUATROCIENTOS', 'QUINIENTOS', 'SEISCIENTOS',
    'SETECIENTOS', 'OCHOCIENTOS', 'NOVECIENTOS'];
  c integer := p_n / 100;
  r integer := p_n % 100;
  t varchar := '';
BEGIN
  IF p_n = 100 THEN RETURN 'CIEN'; END IF;
  IF c > 0 THEN t := centenas[c]; END IF;
  IF r > 0 THEN
    IF t <> '' THEN t := t || ' '; END IF;
    IF r < 30 THEN
      t := t || unidades[r];
    ELSE
      t := t || decenas[r / 10];
      IF r % 10 > 0 THEN t := t || ' Y ' || unidades[r % 10]; END IF;
    END IF;
  END IF;
  RETURN t;
END $$;

CREATE OR REPLACE FUNCTION velmo.extenso_espanhol(p_valor numeric) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v numeric := round(abs(p_valor), 2);
  inteiro bigint := trunc(v);
  centavos integer := round((v - trunc(v)) * 100);
  millones bigint := inteiro / 1000000;
  miles integer := (inteiro / 1000) % 1000;
  resto integer := inteiro % 1000;
  t varchar := '';
  -- "UNO" before a noun is "UN" (VEINTIÚN MIL, UN MILLÓN).
  apocope varchar;
BEGIN
  IF p_valor IS NULL THEN RETURN NULL; END IF;
  IF inteiro = 0 THEN
    t := 'CERO';
  END IF;
  IF millones > 0 THEN
    IF millones = 1 THEN
      t := 'UN MILLÓN';
    ELSE
      apocope := CASE WHEN millones < 1000 THEN velmo.extenso_espanhol__centenas(CAST(millones AS integer))
                      ELSE velmo.extenso_espanhol(millones) END;
      apocope := regexp_replace(apocope, 'VEINTIUNO$', 'VEINTIÚN');
      apocope := regexp_replace(apocope, 'UNO$', 'UN');
      t := apocope || ' MILLONES';
    END IF;
  END IF;
  IF miles > 0 THEN
    IF t <> '' THEN t := t || ' '; END IF;
    IF miles = 1 THEN
      t := t || 'MIL';
    ELSE
      apocope := velmo.extenso_espanhol__centenas(miles);
      apocope := regexp_replace(apocope, 'VEINTIUNO$', 'VEINTIÚN');
      apocope := regexp_replace(apocope, 'UNO$', 'UN');
      t := t || apocope || ' MIL';
    END IF;
  END IF;
  IF resto > 0 THEN
    IF t <> '' THEN t := t || ' '; END IF;
    t := t || velmo.extenso_espanhol__centenas(resto);
  END IF;
  IF centavos > 0 THEN
    t := t || ' CON ' || lpad(CAST(centavos AS text), 2, '0') || '/100';
  END IF;
  RETURN t;
END $$;
