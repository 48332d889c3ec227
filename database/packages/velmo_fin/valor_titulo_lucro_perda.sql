-- A title's value on a date once its exchange gain or loss is counted: its face value in the
-- national currency by its index's value on that date, plus the gain or loss (negative: a loss)
-- by the value of the index it was valued in.
CREATE OR REPLACE FUNCTION velmo_fin.valor_titulo_lucro_perda(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(COALESCE(t.valor, 0) * velmo_fin.valor_indice(t.codigo_indice, p_data)
               + COALESCE(t.valor_lucro_perda, 0) * velmo_fin.valor_indice(t.codigo_indice_lucro_perda, p_data), 2)
    FROM velmo_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
