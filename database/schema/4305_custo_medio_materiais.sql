-- The average cost of many materials at once, for a note's item list (one a row): each material's
-- unit cost of its latest entry on or before the date in the company (0 when it never came in),
-- the entries of all of them read in one pass rather than a look-up a material. The one-material
-- form reads through it, so both keep the same rule.
CREATE OR REPLACE FUNCTION velmo_mat.custo_medio_materiais(p_materiais varchar[], p_data timestamp, p_empresa numeric)
RETURNS TABLE (codigo_material varchar, custo_medio numeric) LANGUAGE sql STABLE AS $$
  SELECT m.codigo_material, COALESCE(u.valor_unitario, 0)
    FROM (SELECT DISTINCT unnest(p_materiais) AS codigo_material) m
    LEFT JOIN (SELECT DISTINCT ON (i.codigo_material) i.codigo_material, i.valor_unitario
                 FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
                WHERE i.codigo_material = ANY (p_materiais) AND n.codigo_empresa = p_empresa AND n.data_entrada <= p_data
                  AND n.situacao NOT IN ('C', 'R')
                ORDER BY i.codigo_material, n.data_entrada DESC, i.sequencial_item_entrada DESC) u
      ON u.codigo_material = m.codigo_material
$$;

CREATE OR REPLACE FUNCTION velmo_mat.custo_medio(p_material varchar, p_data timestamp, p_empresa numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT c.custo_medio FROM velmo_mat.custo_medio_materiais(ARRAY[p_material], p_data, p_empresa) c);
END $$;
