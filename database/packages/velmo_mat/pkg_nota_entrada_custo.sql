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

-- A note title's cost lines in the proportions of the note's distribution: each line the note's
-- share of the title's value rounded to the cent, the remainder on the last, so the lines add up
-- to the value. They replace the title's lines (origin "A"). A note without distribution, or a
-- title not stored, leaves the lines as they are.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric,
  p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_total numeric;
BEGIN
  SELECT COALESCE(t.valor, 0) INTO v_valor FROM velmo_fin.titulo_pagar t WHERE t.id_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT sum(c.valor) INTO v_total FROM velmo_mat.nota_entrada_custo c
   WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada AND c.valor <> 0;
  IF COALESCE(v_total, 0) = 0 THEN
    RETURN;
  END IF;
  DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo,
         valor, origem)
  SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, x.codigo_empenho, x.codigo_objeto_custo,
         CASE WHEN x.ordem = x.linhas THEN v_valor - (x.partes - x.parte) ELSE x.parte END, 'A'
    FROM (SELECT c.codigo_empenho, c.codigo_objeto_custo, round(c.valor * v_valor / v_total, 2) AS parte,
                 sum(round(c.valor * v_valor / v_total, 2)) OVER () AS partes,
                 row_number() OVER (ORDER BY c.id_nota_entrada_custo) AS ordem, count(*) OVER () AS linhas
            FROM velmo_mat.nota_entrada_custo c
           WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada AND c.valor <> 0) x
   ORDER BY x.ordem;
END $$;
