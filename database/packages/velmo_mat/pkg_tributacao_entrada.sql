-- The tax lines a purchase note's items give (velmo_fis.tributacao_entrada, origin "A"): per
-- operation nature (CFOP), tax and rate, the taxed bases and values of ICMS (1), IPI (2), PIS (3)
-- and COFINS (4); an item without ICMS or IPI counts its total under "Outras" (3) of that tax.
-- The note's generated lines are replaced and its typed ones ("M") kept, so a second run gives
-- the same rows.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(sequencial_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_fis.tributacao_entrada
   WHERE sequencial_nota_entrada = sequencial_nota AND COALESCE(origem, 'A') = 'A';
  INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
         codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, imposto_calculado, reducao_base_icms, origem)
  SELECT nextval('velmo_fis.sq_tributacao_entrada'), sequencial_nota, l.tipo_imposto, l.tipo_tributacao, l.cfop,
         sum(l.base), l.aliquota, sum(l.valor), sum(l.valor), max(l.reducao), 'A'
    FROM (SELECT i.codigo_natureza_operacao AS cfop, t.tipo_imposto,
                 CASE WHEN COALESCE(t.valor, 0) > 0 THEN 1 ELSE 3 END AS tipo_tributacao,
                 CASE WHEN COALESCE(t.valor, 0) > 0 THEN COALESCE(t.base, 0) ELSE COALESCE(i.valor_total, 0) END AS base,
                 CASE WHEN COALESCE(t.valor, 0) > 0 THEN COALESCE(t.aliquota, 0) ELSE 0 END AS aliquota,
                 CASE WHEN COALESCE(t.valor, 0) > 0 THEN t.valor ELSE 0 END AS valor,
                 CASE WHEN t.tipo_imposto = 1 AND COALESCE(t.valor, 0) > 0 THEN i.reducao_base_icms END AS reducao
            FROM velmo_mat.item_entrada i
            CROSS JOIN LATERAL (VALUES (1, i.base_icms, i.aliquota_icms, i.valor_icms),
                                       (2, i.base_ipi, i.aliquota_ipi, i.valor_ipi),
                                       (3, i.base_pis, i.percentual_pis, i.valor_pis),
                                       (4, i.base_cofins, i.percentual_cofins, i.valor_cofins)) t (tipo_imposto, base, aliquota, valor)
           WHERE i.sequencial_nota_entrada = sequencial_nota AND i.codigo_natureza_operacao IS NOT NULL
             AND (t.tipo_imposto IN (1, 2) OR COALESCE(t.valor, 0) > 0)) l
   GROUP BY l.cfop, l.tipo_imposto, l.tipo_tributacao, l.aliquota;
END $$;
