-- A state registration as the NF-e carries it: "ISENTO" kept, otherwise its digits, zero-padded
-- on the left to the length the state uses; a blank when there are no digits or the person is
-- foreign (type "E").
CREATE OR REPLACE FUNCTION velmo.completar_ie(p_ie varchar, p_uf varchar, p_tipo_pessoa varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN CAST(CASE
    WHEN upper(COALESCE(p_tipo_pessoa, '')) = 'E' THEN ' '
    WHEN upper(trim(COALESCE(p_ie, ''))) = 'ISENTO' THEN 'ISENTO'
    WHEN velmo.so_numero(COALESCE(p_ie, '')) = '' THEN ' '
    ELSE lpad(velmo.so_numero(p_ie),
              GREATEST(length(velmo.so_numero(p_ie)),
                       CASE upper(trim(COALESCE(p_uf, '')))
                         WHEN 'AC' THEN 13 WHEN 'DF' THEN 13 WHEN 'MG' THEN 13 WHEN 'RO' THEN 14
                         WHEN 'SP' THEN 12
                         WHEN 'MT' THEN 11 WHEN 'TO' THEN 11 WHEN 'PR' THEN 10 WHEN 'RS' THEN 10
                         WHEN 'RJ' THEN 8 ELSE 9 END),
              '0')
  END AS varchar);
END $$;
