-- The average cost of a list's materials in one statement again: walking the newest notes material
-- by material planned two or three statements per material, so a 1,000-item note's list took
-- ~600 ms where the one statement takes ~40. The rule is the same: the unit cost of the latest
-- entry on or before the date in the company, not cancelled or denied (a later item key wins a
-- tie of dates), 0 when it never came in; planned at each call, on the tables as they are now.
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
