-- Texts printed on slips and duplicates.

-- A CNPJ as "99.999.999/9999-99" and a CPF as "999.999.999-99", from their digits; any other
-- text comes back as it is.
CREATE OR REPLACE FUNCTION velmo.formata_cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE length(d)
                WHEN 14 THEN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/'
                             || substr(d, 9, 4) || '-' || substr(d, 13, 2)
                WHEN 11 THEN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2)
                ELSE p_cnpj END AS varchar)
    FROM (SELECT regexp_replace(COALESCE(p_cnpj, ''), '[^0-9]', '', 'g') AS d) x
$$;

-- The text without line breaks and without blanks around it.
CREATE OR REPLACE FUNCTION velmo.retira_espacos_enter(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(trim(translate(p_texto, chr(13) || chr(10), '')) AS varchar)
$$;

-- 1 … 999 in words.
CREATE OR REPLACE FUNCTION velmo.extenso_grupo(p_n integer) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades varchar[] := ARRAY['um', 'dois', 'três', 'quatro', 'cinco', 'seis', 'sete', 'oito', 'nove', 'dez', 'onze',
                              'doze', 'treze', 'quatorze', 'quinze', 'dezesseis', 'dezessete', 'dezoito', 'dezenove'];
  dezenas varchar[] := ARRAY['', 'vinte', 'trinta', 'quarenta', 'cinquenta', 'sessenta', 'setenta', 'oitenta', 'noventa'];
  centenas varchar[] := ARRAY['cento', 'duzentos', 'trezentos', 'quatrocentos', 'quinhentos', 'seiscentos', 'setecentos',
                              'oitocentos', 'novecentos'];
  partes varchar[] := '{}';
  r integer := p_n % 100;
BEGIN
  IF p_n = 100 THEN RETURN 'cem'; END IF;
  IF p_n >= 100 THEN partes := partes || centenas[p_n / 100]; END IF;
  IF r >= 20 THEN
    partes := partes || dezenas[r / 10];
    IF r % 10 > 0 THEN partes := partes || unidades[r % 10]; END IF;
  ELSIF r > 0 THEN
    partes := partes || unidades[r];
  END IF;
  RETURN array_to_string(partes, ' e ');
END $$;

-- The amount in words, in lower case, as the slip and duplicate texts print it: "mil duzentos e
-- trinta e quatro reais e setenta e oito centavos", "um milhão de reais", "zero reais". Taken to
-- the cent; a negative amount or one of a quatrillion or more is refused.
CREATE OR REPLACE FUNCTION velmo.extenso(p_valor numeric) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  escala_s varchar[] := ARRAY['mil', 'milhão', 'bilhão', 'trilhão'];
  escala_p varchar[] := ARRAY['mil', 'milhões', 'bilhões', 'trilhões'];
  v numeric;
  reais bigint;
  centavos integer;
  g integer[] := ARRAY[0, 0, 0, 0, 0];
  resto bigint;
  ultimo integer := 1;
  parte varchar;
  saida varchar := '';
BEGIN
  IF p_valor IS NULL THEN RETURN NULL; END IF;
  IF p_valor < 0 THEN RAISE EXCEPTION 'Valor negativo não pode ser escrito por extenso: %', p_valor; END IF;
  v := round(p_valor, 2);
  IF v >= 1000000000000000 THEN RAISE EXCEPTION 'Valor muito grande para ser escrito por extenso: %', p_valor; END IF;
  reais := trunc(v);
  centavos := CAST((v - reais) * 100 AS integer);
  IF reais > 0 THEN
    resto := reais;
    FOR i IN 1..5 LOOP
      g[i] := resto % 1000;
      resto := resto / 1000;
    END LOOP;
    WHILE g[ultimo] = 0 LOOP ultimo := ultimo + 1; END LOOP;
    FOR i IN REVERSE 5..1 LOOP
      CONTINUE WHEN g[i] = 0;
      IF i = 2 AND g[i] = 1 THEN
        parte := 'mil';
      ELSE
        parte := velmo.extenso_grupo(g[i]);
        IF i > 1 THEN
          parte := parte || ' ' || CASE WHEN g[i] = 1 THEN escala_s[i - 1] ELSE escala_p[i - 1] END;
        END IF;
      END IF;
      IF saida <> '' THEN
        saida := saida || CASE WHEN i = ultimo AND (g[i] < 100 OR g[i] % 100 = 0) THEN ' e ' ELSE ' ' END;
      END IF;
      saida := saida || parte;
    END LOOP;
    IF reais >= 1000000 AND reais % 1000000 = 0 THEN saida := saida || ' de'; END IF;
    saida := saida || CASE WHEN reais = 1 THEN ' real' ELSE ' reais' END;
  END IF;
  IF centavos > 0 THEN
    IF saida <> '' THEN saida := saida || ' e '; END IF;
    saida := saida || velmo.extenso_grupo(centavos) || CASE WHEN centavos = 1 THEN ' centavo' ELSE ' centavos' END;
  END IF;
  IF saida = '' THEN saida := 'zero reais'; END IF;
  RETURN saida;
END $$;
