-- The cost-object lines of a purchase-note item and what is left of the item to distribute.

-- The sum of the item's lines, the line `p_exceto` left out. The item's lines are those keyed by
-- it; lines written before they were keyed belong to the item's note, material and warehouse.
-- (PL/pgSQL keeps the plans of its statements for the session; an SQL function plans them at
-- every call.)
CREATE OR REPLACE FUNCTION velmo_mat.pkg_objeto_custo_item_entrada__soma_linhas(p_item numeric, p_exceto numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE((SELECT sum(o.valor) FROM velmo_mat.objeto_custo_item_entrada o
                    WHERE o.sequencial_item_entrada = p_item AND o.id_objeto_custo_item_entrada IS DISTINCT FROM p_exceto), 0)
       + COALESCE((SELECT sum(o.valor) FROM velmo_mat.item_entrada i
                     JOIN velmo_mat.objeto_custo_item_entrada o
                       ON o.sequencial_nota_entrada = i.sequencial_nota_entrada AND o.codigo_material = i.codigo_material
                      AND o.codigo_almoxarifado = i.codigo_almoxarifado AND o.sequencial_item_entrada IS NULL
                    WHERE i.sequencial_item_entrada = p_item AND o.id_objeto_custo_item_entrada IS DISTINCT FROM p_exceto), 0);
END $$;

-- What the item's lines add up to and what is left: the item's value with its accessory
-- expenses and freight, less its share of the note's discount when no item of the note has a
-- discount of its own (the item's own as `p_valor_desconto`, as the screen holds it).
CREATE OR REPLACE FUNCTION velmo_mat.pkg_objeto_custo_item_entrada__total_custo(p_item numeric, p_valor_desconto numeric)
RETURNS TABLE (valor_distribuido numeric, perc_desconto numeric, desconto_nota numeric, valor_total numeric, a_distribuir numeric,
               valor_mercadoria numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
  SELECT d.distribuido, d.perc, d.desconto, d.total,
         COALESCE(round(d.total + d.frete - CASE WHEN d.perc <> 0 THEN d.desconto ELSE 0 END, 2) - d.distribuido, 0),
         d.mercadoria
    FROM (SELECT velmo_mat.pkg_objeto_custo_item_entrada__soma_linhas(i.sequencial_item_entrada, NULL) AS distribuido,
                 CASE WHEN x.descontos_itens > 0 OR COALESCE(t.t, 0) = 0 THEN 0
                      ELSE COALESCE(n.desconto_valor, 0) * 100 / t.t END AS perc,
                 CASE WHEN x.descontos_itens > 0 OR COALESCE(t.t, 0) = 0 THEN 0
                      ELSE round(COALESCE(n.desconto_valor, 0) * (COALESCE(i.valor_mercadoria, 0) * 100 / t.t) / 100, 2) END AS desconto,
                 COALESCE(i.valor_total, 0) + COALESCE(i.despesas_acessorias, 0) AS total,
                 COALESCE(i.valor_frete, 0) AS frete, i.valor_mercadoria AS mercadoria
            FROM velmo_mat.item_entrada i
            JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
            CROSS JOIN LATERAL (SELECT n.total_produtos + n.valor_servico AS t) t
            CROSS JOIN LATERAL (SELECT COALESCE((SELECT sum(COALESCE(o.valor_desconto_item, 0)) FROM velmo_mat.item_entrada o
                                                  WHERE o.sequencial_nota_entrada = i.sequencial_nota_entrada
                                                    AND o.sequencial_item_entrada <> i.sequencial_item_entrada), 0)
                                       + COALESCE(p_valor_desconto, 0) AS descontos_itens) x
           WHERE i.sequencial_item_entrada = p_item) d;
END $$;
