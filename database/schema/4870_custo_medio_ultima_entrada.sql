-- The average cost of many materials: each material's latest entry is picked by itself (a sort
-- that keeps only the top row), rather than all their entries sorted together by material; and in
-- PL/pgSQL, so that a session plans it once rather than at every item list opened. The rule is
-- the same: the unit cost of the latest entry on or before the date in the company, not cancelled
-- or denied, 0 when it never came in.
CREATE OR REPLACE FUNCTION velmo_mat.custo_medio_materiais(p_materiais varchar[], p_data timestamp, p_empresa numeric)
RETURNS TABLE (codigo_material varchar, custo_medio numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
  SELECT m.codigo_material, COALESCE(u.valor_unitario, 0)
    FROM (SELECT DISTINCT x.codigo_material FROM unnest(p_materiais) AS x(codigo_material)) m
    LEFT JOIN LATERAL (SELECT i.valor_unitario
                         FROM velmo_mat.item_entrada i
                         JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
                        WHERE i.codigo_material = m.codigo_material AND n.codigo_empresa = p_empresa AND n.data_entrada <= p_data
                          AND n.situacao NOT IN ('C', 'R')
                        ORDER BY n.data_entrada DESC, i.sequencial_item_entrada DESC
                        LIMIT 1) u ON true;
END $$;
