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
