-- Stock a product can still be sold from.

-- The balance of a material in a warehouse on a day (its latest balance row on or before the
-- day) less what open orders hold for it in items not yet shipped: orders of one company (null:
-- every company) that ship up to a day (by shipment date, else delivery date; null: any day).
CREATE OR REPLACE FUNCTION velmo_mat.pkg_saldo_estoque__saldo_livre(
  p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_codigo_material varchar, p_data timestamp,
  p_data_embarque timestamp)
RETURNS TABLE (sequencial_produto numeric, quantidade numeric, peso numeric)
LANGUAGE sql STABLE AS $$
  SELECT p.sequencial_produto,
         COALESCE(s.quantidade, 0) - COALESCE(r.quantidade, 0),
         COALESCE(s.peso, 0) - COALESCE(r.peso, 0)
    FROM velmo_ven.produto p
    LEFT JOIN LATERAL (SELECT se.quantidade, se.peso FROM velmo_mat.saldo_estoque se
                        WHERE se.codigo_almoxarifado = p_codigo_almoxarifado AND se.codigo_material = p.codigo_material
                          AND se.data <= p_data ORDER BY se.data DESC LIMIT 1) s ON true
    LEFT JOIN LATERAL (SELECT SUM(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE 0 END) quantidade,
                              SUM(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * COALESCE(p.peso_liquido, 0)
                                       ELSE i.quantidade END) peso
                         FROM velmo_ven.item_pedido i JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = i.sequencial_pedido
                        WHERE i.sequencial_produto = p.sequencial_produto
                          AND (p_codigo_empresa IS NULL OR pe.codigo_empresa = p_codigo_empresa)
                          AND COALESCE(pe.fechado, 0) = 0 AND pe.situacao NOT IN ('C', 'F') AND COALESCE(i.expedido, 0) = 0
                          AND COALESCE(i.rotulo, ' ') <> 'CANCELADO'
                          AND (p_data_embarque IS NULL
                               OR COALESCE(pe.data_embarque, pe.data_entrega, p_data_embarque) <= p_data_embarque)) r ON true
   WHERE p.codigo_material = p_codigo_material
$$;

-- The balance of the company's warehouse on a day less the company's open orders.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_saldo_estoque__ppl_saldo_disponivel(
  p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_codigo_material varchar, p_data timestamp)
RETURNS TABLE (sequencial_produto numeric, qtde_disponivel_producao numeric, peso_disponivel_producao numeric)
LANGUAGE sql STABLE AS $$
  SELECT * FROM velmo_mat.pkg_saldo_estoque__saldo_livre(p_codigo_empresa, p_codigo_almoxarifado, p_codigo_material, p_data, NULL)
$$;

-- The commercial balance for a shipment day: the balance on the day less the open orders of
-- every company that ship up to that day.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_saldo_estoque__ppl_saldo_comercial_disponivel(
  p_codigo_almoxarifado numeric, p_codigo_material varchar, p_data timestamp, p_data_embarque timestamp)
RETURNS TABLE (sequencial_produto numeric, quantidade_disponivel numeric, peso_disponivel numeric)
LANGUAGE sql STABLE AS $$
  SELECT * FROM velmo_mat.pkg_saldo_estoque__saldo_livre(NULL, p_codigo_almoxarifado, p_codigo_material, p_data, p_data_embarque)
$$;
