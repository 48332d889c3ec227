-- The average cost of many materials, planned at each call on the tables as they are now: a plan
-- kept for the session from when the entries were few read every entry item for each material
-- (a scan instead of the material's index), slower with every note the session saved. The rule
-- is the same: the unit cost of the latest entry on or before the date in the company, not
-- cancelled or denied, 0 when it never came in.
CREATE OR REPLACE FUNCTION velmo_mat.custo_medio_materiais(p_materiais varchar[], p_data timestamp, p_empresa numeric)
RETURNS TABLE (codigo_material varchar, custo_medio numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY EXECUTE
  'SELECT m.codigo_material, COALESCE(u.valor_unitario, 0)
     FROM (SELECT DISTINCT x.codigo_material FROM unnest($1) AS x(codigo_material)) m
     LEFT JOIN LATERAL (SELECT i.valor_unitario
                          FROM velmo_mat.item_entrada i
                          JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
                         WHERE i.codigo_material = m.codigo_material AND n.codigo_empresa = $3 AND n.data_entrada <= $2
                           AND n.situacao NOT IN (''C'', ''R'')
                         ORDER BY n.data_entrada DESC, i.sequencial_item_entrada DESC
                         LIMIT 1) u ON true'
  USING p_materiais, p_data, p_empresa;
END $$;
