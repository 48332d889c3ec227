-- Values of an order's items as the order list shows them.

-- The item's total: the price times the shipped quantity (units) or weight once shipped, else
-- times the ordered quantity; rounded to p_casas. The unit, country and currency arguments are
-- part of the call and do not change the value here.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_item_pedido__calcular_valor_total(
  p_expedido numeric, p_tipo_unidade_medida varchar, p_quantidade_peso numeric, p_valor_unitario numeric,
  p_quantidade_expedido numeric, p_quantidade numeric, p_peso_medio_estoque numeric,
  p_codigo_unidade_peso varchar, p_codigo_unidade_medida varchar, p_peso_liquido numeric,
  p_codigo_pais_empresa numeric, p_codigo_indice numeric, p_moeda_estrangeira1 numeric, p_casas integer)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT round(COALESCE(p_valor_unitario, 0) *
               CASE WHEN COALESCE(p_expedido, 0) = 1 AND p_tipo_unidade_medida = 'U' THEN COALESCE(p_quantidade_expedido, 0)
                    WHEN COALESCE(p_expedido, 0) = 1 THEN COALESCE(p_quantidade_peso, 0)
                    ELSE COALESCE(p_quantidade, 0) END, p_casas)
$$;

-- How many of the order's items wait for a price release: items without a price.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_item_pedido__aguardando_liberacao_preco(
  p_sequencial_pedido numeric, p_sequencial_tabela_preco numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
  p_sequencial_condicao_pagamento numeric, p_data_emissao timestamp, p_sequencial_regiao_venda numeric,
  p_codigo_representante numeric, p_id_especie_cobranca numeric, p_id_secao_comercial numeric,
  p_quantidade_prevista numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM velmo_ven.item_pedido i
   WHERE i.sequencial_pedido = p_sequencial_pedido AND COALESCE(i.valor_unitario, 0) = 0
$$;

-- The average weight of one unit of a product in stock on a day: the latest balance of the
-- warehouse (its weight over its units), else the product's net weight; null without either.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_item_pedido__peso_medio(
  p_sequencial_produto numeric, p_codigo_empresa numeric, p_data timestamp, p_codigo_almoxarifado numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT round(se.peso / se.quantidade, 4) FROM velmo_mat.saldo_estoque se
                    WHERE se.codigo_almoxarifado = p_codigo_almoxarifado AND se.codigo_material = p.codigo_material
                      AND se.data <= p_data AND se.quantidade > 0 ORDER BY se.data DESC LIMIT 1), p.peso_liquido)
    FROM velmo_ven.produto p WHERE p.sequencial_produto = p_sequencial_produto
$$;
