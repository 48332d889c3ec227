-- The cost lines a purchase note's item apportionment gives (velmo_mat.nota_entrada_custo, origin
-- "A"): per commitment and cost object, the sum of the apportioned values. The note's generated
-- lines are replaced and its typed ones ("M") kept, so a second run gives the same rows.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(sequencial_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = sequencial_nota AND origem = 'A';
  INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo,
         valor, origem)
  SELECT nextval('velmo_mat.sq_nota_entrada_custo'), sequencial_nota, r.codigo_empenho, r.codigo_objeto_custo, r.valor, 'A'
    FROM (SELECT o.codigo_empenho, o.codigo_objeto_custo, sum(o.valor) AS valor
            FROM velmo_mat.objeto_custo_item_entrada o
           WHERE o.sequencial_nota_entrada = sequencial_nota AND o.codigo_empenho IS NOT NULL
           GROUP BY o.codigo_empenho, o.codigo_objeto_custo
          HAVING sum(o.valor) <> 0
           ORDER BY o.codigo_empenho, o.codigo_objeto_custo) r;
END $$;

-- A note's distribution, in order: its cost lines, or, while it has none yet (a note being
-- imported), its items' apportionment as the cost lines would give it.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_nota_entrada_custo__distribuicao_nota(p_sequencial_nota_entrada numeric)
  RETURNS TABLE (ordem bigint, codigo_empenho numeric, codigo_objeto_custo numeric, valor numeric)
LANGUAGE sql STABLE AS $$
  SELECT row_number() OVER (ORDER BY c.id_nota_entrada_custo), c.codigo_empenho, c.codigo_objeto_custo, c.valor
    FROM velmo_mat.nota_entrada_custo c WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada AND c.valor <> 0
  UNION ALL
  SELECT row_number() OVER (ORDER BY o.codigo_empenho, o.codigo_objeto_custo NULLS FIRST), o.codigo_empenho, o.codigo_objeto_custo,
         sum(o.valor)
    FROM velmo_mat.objeto_custo_item_entrada o
   WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada AND o.codigo_empenho IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_custo c WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada AND c.valor <> 0)
   GROUP BY o.codigo_empenho, o.codigo_objeto_custo
  HAVING sum(o.valor) <> 0
$$;

-- Note titles' cost lines in the proportions of the note's distribution (above): for each title,
-- each line the note's share of the title's value rounded to the cent, the remainder on the
-- last, so a title's lines add up to its value. They replace the titles' lines (origin "A"). A
-- note without distribution leaves the lines as they are; keys that are no stored title are skipped.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada_custo__gera_custo_titulos_pagar(p_sequencial_nota_entrada numeric,
  p_titulos numeric[])
LANGUAGE plpgsql AS $$
DECLARE
  v_total numeric;
BEGIN
  SELECT sum(d.valor) INTO v_total FROM velmo_mat.pkg_nota_entrada_custo__distribuicao_nota(p_sequencial_nota_entrada) d;
  IF COALESCE(v_total, 0) = 0 THEN
    RETURN;
  END IF;
  PERFORM 1 FROM velmo_fin.titulo_pagar t WHERE t.id_titulo_pagar = ANY (p_titulos) ORDER BY t.id_titulo_pagar FOR UPDATE;
  DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = ANY (p_titulos);
  INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo,
         valor, origem)
  SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), x.id_titulo_pagar, x.codigo_empenho, x.codigo_objeto_custo,
         CASE WHEN x.ordem = x.linhas THEN x.valor_titulo - (x.partes - x.parte) ELSE x.parte END, 'A'
    FROM (SELECT t.id_titulo_pagar, COALESCE(t.valor, 0) AS valor_titulo, c.codigo_empenho, c.codigo_objeto_custo,
                 round(c.valor * COALESCE(t.valor, 0) / v_total, 2) AS parte,
                 sum(round(c.valor * COALESCE(t.valor, 0) / v_total, 2)) OVER (PARTITION BY t.id_titulo_pagar) AS partes,
                 row_number() OVER (PARTITION BY t.id_titulo_pagar ORDER BY c.ordem) AS ordem,
                 count(*) OVER (PARTITION BY t.id_titulo_pagar) AS linhas
            FROM velmo_fin.titulo_pagar t CROSS JOIN velmo_mat.pkg_nota_entrada_custo__distribuicao_nota(p_sequencial_nota_entrada) c
           WHERE t.id_titulo_pagar = ANY (p_titulos)) x
   ORDER BY x.id_titulo_pagar, x.ordem;
END $$;

-- One note title's cost lines, as above.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric,
  p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL velmo_mat.pkg_nota_entrada_custo__gera_custo_titulos_pagar(p_sequencial_nota_entrada, ARRAY[p_sequencial_titulo_pagar]);
END $$;
