-- The value of an index on a day: the last one registered up to that day; null when the index
-- has none by then.
CREATE OR REPLACE FUNCTION velmo_fin.valor_indice(p_codigo_indice numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT v.valor FROM velmo_fin.valor_indice v
   WHERE v.codigo_indice = p_codigo_indice AND v.data_indice <= p_data
   ORDER BY v.data_indice DESC LIMIT 1
$$;
