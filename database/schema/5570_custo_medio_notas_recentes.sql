-- The average cost of many materials without reading a material's whole entry history at every
-- item list opened: the company's newest notes are walked back (a few hundred) to the first that
-- brings the material, and the tie of its date is settled by the material's newest item keys,
-- or by the notes of that date; a material not among the newest notes is looked up through its
-- own entries, as before. The rule is the same: the unit cost of the latest entry on or before
-- the date in the company, not cancelled or denied (a later item key wins a tie of dates), 0
-- when it never came in. Each statement is planned at its call, on the tables as they are now.
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_data ON velmo_mat.nota_entrada (codigo_empresa, data_entrada);
CREATE INDEX IF NOT EXISTS item_entrada_material_item ON velmo_mat.item_entrada (codigo_material, sequencial_item_entrada);

CREATE OR REPLACE FUNCTION velmo_mat.custo_medio_materiais(p_materiais varchar[], p_data timestamp, p_empresa numeric)
RETURNS TABLE (codigo_material varchar, custo_medio numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_data timestamp;
  v_custo numeric;
  v_linhas bigint;
BEGIN
  FOR codigo_material IN SELECT DISTINCT x.m FROM unnest(p_materiais) AS x(m) LOOP
    v_custo := NULL;
    EXECUTE 'SELECT n.data_entrada
               FROM (SELECT r.sequencial_nota_entrada, r.data_entrada FROM velmo_mat.nota_entrada r
                      WHERE r.codigo_empresa = $2 AND r.data_entrada <= $3 AND r.situacao NOT IN (''C'', ''R'')
                      ORDER BY r.data_entrada DESC LIMIT 500) n
              WHERE EXISTS (SELECT 1 FROM velmo_mat.item_entrada i
                             WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada AND i.codigo_material = $1)
              ORDER BY n.data_entrada DESC LIMIT 1'
      INTO v_data USING codigo_material, p_empresa, p_data;
    IF v_data IS NULL THEN
      EXECUTE 'SELECT i.valor_unitario FROM velmo_mat.item_entrada i
                 JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
                WHERE i.codigo_material = $1 AND n.codigo_empresa = $2 AND n.data_entrada <= $3 AND n.situacao NOT IN (''C'', ''R'')
                ORDER BY n.data_entrada DESC, i.sequencial_item_entrada DESC LIMIT 1'
        INTO v_custo USING codigo_material, p_empresa, p_data;
    ELSE
      -- The material's newest keys first: the first of them on a counted note of that date wins.
      EXECUTE 'SELECT i.valor_unitario
                 FROM (SELECT k.sequencial_item_entrada, k.sequencial_nota_entrada, k.valor_unitario FROM velmo_mat.item_entrada k
                        WHERE k.codigo_material = $1 ORDER BY k.sequencial_item_entrada DESC LIMIT 50) i
                 JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
                WHERE n.codigo_empresa = $2 AND n.data_entrada = $3 AND n.situacao NOT IN (''C'', ''R'')
                ORDER BY i.sequencial_item_entrada DESC LIMIT 1'
        INTO v_custo USING codigo_material, p_empresa, v_data;
      -- EXECUTE leaves FOUND as it was.
      GET DIAGNOSTICS v_linhas = ROW_COUNT;
      IF v_linhas = 0 THEN
        -- Read through the notes of that date, never through the material's whole history.
        EXECUTE 'SELECT x.valor_unitario
                   FROM (SELECT n.sequencial_nota_entrada FROM velmo_mat.nota_entrada n
                          WHERE n.codigo_empresa = $2 AND n.data_entrada = $3 AND n.situacao NOT IN (''C'', ''R'') OFFSET 0) n
                  CROSS JOIN LATERAL (SELECT i.sequencial_item_entrada, i.valor_unitario FROM velmo_mat.item_entrada i
                                       WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada AND i.codigo_material = $1
                                      OFFSET 0) x
                  ORDER BY x.sequencial_item_entrada DESC LIMIT 1'
          INTO v_custo USING codigo_material, p_empresa, v_data;
      END IF;
    END IF;
    custo_medio := COALESCE(v_custo, 0);
    RETURN NEXT;
  END LOOP;
END $$;
