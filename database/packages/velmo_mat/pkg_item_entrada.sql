-- The items of a purchase note from the purchase orders it delivers: one item per approved order
-- item still to receive, for what is left to receive at the order's unit value. An order item
-- already on the note is not generated again, so a second run adds nothing. The item goes to the
-- material's warehouse, else to the first of the note's company.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_item_entrada__gera_item_entrada(sequencial_nota numeric, ano numeric, ordem numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_compra, codigo_material,
         codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade, quantidade_und, valor_unitario, valor_unitario_item,
         valor_mercadoria, valor_total, valor_frete)
  SELECT nextval('velmo_mat.sq_item_entrada'), sequencial_nota, x.id_item_compra, x.codigo_material,
         COALESCE(x.codigo_almoxarifado, (SELECT min(a.codigo_almoxarifado) FROM velmo_mat.almoxarifado a
                                           JOIN velmo_mat.nota_entrada n ON n.codigo_empresa = a.codigo_empresa
                                          WHERE n.sequencial_nota_entrada = sequencial_nota)), x.unidade, x.unidade,
         x.saldo, x.saldo, x.valor_unitario, x.valor_unitario, round(x.saldo * x.valor_unitario, 2),
         round(x.saldo * x.valor_unitario, 2), x.frete
    FROM (SELECT ic.id_item_compra, ic.codigo_material, m.codigo_almoxarifado, COALESCE(ic.codigo_unidade_medida, m.unidade_medida) AS unidade,
                 ic.quantidade - COALESCE(ic.quantidade_recebida, 0) AS saldo, COALESCE(ic.valor_unitario, 0) AS valor_unitario,
                 ic.frete
            FROM velmo_mat.item_compra ic
            JOIN velmo_mat.material m ON m.codigo_material = ic.codigo_material
           WHERE ic.ano_ordem_compra = ano AND ic.numero_ordem_compra = ordem AND ic.aprovado = 1
             AND COALESCE(ic.quantidade_recebida, 0) < ic.quantidade
             AND NOT EXISTS (SELECT 1 FROM velmo_mat.item_entrada ie
                              WHERE ie.sequencial_nota_entrada = sequencial_nota AND ie.id_item_compra = ic.id_item_compra)
           ORDER BY ic.id_item_compra) x;
END $$;

-- The same for every order the note delivers.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_item_entrada__gera_item_entrada(sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  o record;
BEGIN
  FOR o IN SELECT e.ano_ordem_compra, e.numero_ordem_compra FROM velmo_mat.ordem_compra_entregue e
            WHERE e.sequencial_nota_entrada = sequencial_nota
            ORDER BY e.ano_ordem_compra, e.numero_ordem_compra LOOP
    CALL velmo_mat.pkg_item_entrada__gera_item_entrada(sequencial_nota, o.ano_ordem_compra, o.numero_ordem_compra);
  END LOOP;
END $$;

-- The social-security retention of a service item from its bases and rates (null as 0): the
-- principal is the base at its rate, the additional the three special-retirement bases at
-- theirs, each rounded to cents. What subcontractors retained and what processes suspend is
-- taken off by the screen's totals, not here.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_item_entrada__calcular_impostos_previdencia(
  p_prev_base_calculo numeric, p_prev_aliquota numeric,
  p_prev_base_15_anos numeric, p_prev_aliquota_15_anos numeric,
  p_prev_base_20_anos numeric, p_prev_aliquota_20_anos numeric,
  p_prev_base_25_anos numeric, p_prev_aliquota_25_anos numeric,
  OUT p_valor_principal numeric, OUT p_valor_adicional numeric)
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  p_valor_principal := GREATEST(round(COALESCE(p_prev_base_calculo, 0) * COALESCE(p_prev_aliquota, 0) / 100, 2), 0);
  p_valor_adicional := GREATEST(round((COALESCE(p_prev_base_15_anos, 0) * COALESCE(p_prev_aliquota_15_anos, 0)
                                     + COALESCE(p_prev_base_20_anos, 0) * COALESCE(p_prev_aliquota_20_anos, 0)
                                     + COALESCE(p_prev_base_25_anos, 0) * COALESCE(p_prev_aliquota_25_anos, 0)) / 100, 2), 0);
END $$;
