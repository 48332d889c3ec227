-- The value of a price index at a date: its latest value on or before that day; 1 for the
-- national currency (index 1, or none). An index without a value by then is refused.
CREATE OR REPLACE FUNCTION velmo_fin.valor_indice(p_codigo_indice numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v numeric;
BEGIN
  IF p_codigo_indice IS NULL OR p_codigo_indice = 1 THEN
    RETURN 1;
  END IF;
  SELECT iv.valor INTO v
    FROM velmo_fin.indice_valor iv
   WHERE iv.codigo_indice = p_codigo_indice AND iv.data < date_trunc('day', p_data) + interval '1 day'
   ORDER BY iv.data DESC
   LIMIT 1;
  IF v IS NULL THEN
    RAISE EXCEPTION 'O índice % não tem valor em %.', p_codigo_indice, to_char(p_data, 'DD/MM/YYYY');
  END IF;
  RETURN v;
END $$;

-- The instalment of a title in three digits, as slips print it ("001" when it has none).
CREATE OR REPLACE FUNCTION velmo_fin.parcela(p_sequencial_titulo_receber numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(lpad(CAST(COALESCE(t.parcela, 1) AS text), 3, '0') AS varchar)
    FROM velmo_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
