-- The prices of a product in a price table for one order, as every price reader of the orders
-- uses them: one row, always (a product outside the table comes back with venda_liberada 0 and
-- zero prices). Table, minimum, maximum and promotional prices come from the table's item
-- (for a "CO" table, the item of the order's payment condition); the agreement price from the
-- customer's agreement valid on the date; the released price from the release of the table,
-- product, company and representative for the customer (or its chain) valid on the date, of the
-- order's condition or none and of the item or none, the item's own first (else the customer's
-- earlier release); the FIFO price from the campaign of the product. A table derived from a base
-- table also gives the product's key and price in the base table. On a table priced by the
-- quantity sold, the minimum price follows the item's quantity band of the forecast quantity.
-- Region, species, section and weight are part of the call and do not change the prices here.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_tabela_preco__ppl_tabela_preco(
  p_seq_tabela_preco numeric, p_seq_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
  p_seq_condicao_pagamento numeric, p_data timestamp, p_sequencial_linha numeric, p_sequencial_regiao_venda numeric,
  p_codigo_representante numeric, p_seq_especie_cobranca numeric, p_id_secao_comercial numeric, p_peso numeric,
  p_quantidade_prevista numeric, p_sequencial_item_pedido numeric, p_id_campanha_fifo numeric)
RETURNS TABLE (venda_liberada numeric, preco_fifo numeric, preco_tabela numeric, preco_minimo numeric,
               preco_minimo_tabela numeric, preco_liberado numeric, preco_acordo numeric, preco_promocao numeric,
               preco_maximo numeric, tabela_preco_base numeric, numero_tabela_base varchar, sequencial_produto_base numeric,
               preco_base numeric, peso_minimo_negociado numeric)
LANGUAGE sql STABLE AS $$
  WITH t AS (SELECT tp.sequencial_tabela_preco, tp.tipo_preco, COALESCE(tp.tabela_preco_base, 0) tabela_preco_base,
                    COALESCE(tp.variacao_unidade_vendida, 0) variacao_unidade_vendida
               FROM velmo_ven.tabela_preco tp WHERE tp.sequencial_tabela_preco = p_seq_tabela_preco),
       i AS (SELECT ip.* FROM velmo_ven.item_preco ip, t
              WHERE ip.sequencial_tabela_preco = t.sequencial_tabela_preco AND ip.sequencial_produto = p_seq_produto
                AND (COALESCE(t.tipo_preco, 'UN') <> 'CO' OR ip.sequencial_condicao_pagamento = p_seq_condicao_pagamento)
              ORDER BY ip.sequencial_condicao_pagamento NULLS LAST LIMIT 1),
       b AS (SELECT bt.sequencial_tabela_preco, bt.numero_tabela,
                    (SELECT bi.sequencial_produto FROM velmo_ven.item_preco bi
                      WHERE bi.sequencial_tabela_preco = bt.sequencial_tabela_preco AND bi.sequencial_produto = p_seq_produto LIMIT 1) produto,
                    (SELECT bi.preco FROM velmo_ven.item_preco bi
                      WHERE bi.sequencial_tabela_preco = bt.sequencial_tabela_preco AND bi.sequencial_produto = p_seq_produto LIMIT 1) preco
               FROM velmo_ven.tabela_preco bt, t WHERE bt.sequencial_tabela_preco = t.tabela_preco_base)
  SELECT CAST(CASE WHEN i.sequencial_produto IS NULL THEN 0 ELSE i.venda_liberada END AS numeric),
         COALESCE((SELECT c.preco FROM velmo_ven.campanha_fifo c
                    WHERE c.id_campanha_fifo = p_id_campanha_fifo AND c.sequencial_produto = p_seq_produto), 0),
         COALESCE(i.preco, 0),
         -- a table priced by the quantity sold moves the minimum by the band the forecast falls in
         COALESCE(i.preco_minimo, 0)
           + CASE WHEN COALESCE((SELECT t.variacao_unidade_vendida FROM t), 0) <> 1 OR i.sequencial_produto IS NULL THEN 0
                  WHEN COALESCE(p_quantidade_prevista, 0) <= i.faixa1 OR i.faixa2 IS NULL THEN COALESCE(i.vlr_desconto_faixa, 0)
                  WHEN p_quantidade_prevista <= i.faixa2 OR i.faixa3 IS NULL THEN COALESCE(i.vlr_desconto_faixa2, 0)
                  WHEN p_quantidade_prevista <= i.faixa3 OR i.faixa4 IS NULL THEN COALESCE(i.vlr_desconto_faixa3, 0)
                  WHEN p_quantidade_prevista <= i.faixa4 OR i.faixa5 IS NULL THEN COALESCE(i.vlr_desconto_faixa4, 0)
                  WHEN p_quantidade_prevista <= i.faixa5 OR i.faixa6 IS NULL THEN COALESCE(i.vlr_desconto_faixa5, 0)
                  ELSE COALESCE(i.vlr_desconto_faixa6, 0) END,
         COALESCE(i.preco_minimo_tabela, i.preco, 0),
         COALESCE((SELECT l.preco_liberado FROM velmo_ven.liberacao_preco l
                    WHERE l.sequencial_tabela_preco = p_seq_tabela_preco AND l.sequencial_produto = p_seq_produto
                      AND l.codigo_empresa = p_codigo_empresa AND l.codigo_representante = p_codigo_representante
                      AND (l.codigo_cliente = p_codigo_cliente
                           OR (COALESCE(l.rede, 0) = 1 AND EXISTS (
                                 SELECT 1 FROM velmo_fin.cliente lc, velmo_fin.cliente oc
                                  WHERE lc.codigo_cliente = l.codigo_cliente AND oc.codigo_cliente = p_codigo_cliente
                                    AND (lc.cgc = oc.cgc OR lc.cgc = oc.cgc_matriz OR lc.cgc_matriz = oc.cgc
                                         OR lc.cgc_matriz = oc.cgc_matriz))))
                      AND date_trunc('day', p_data) BETWEEN date_trunc('day', l.data_vencimento)
                                                        AND date_trunc('day', COALESCE(l.data_vencimento_final, l.data_vencimento))
                      AND (l.sequencial_condicao_pagamento IS NULL OR l.sequencial_condicao_pagamento = p_seq_condicao_pagamento)
                      AND (l.sequencial_item_pedido IS NULL OR l.sequencial_item_pedido = p_sequencial_item_pedido)
                      AND COALESCE((SELECT pa.liberar_preco_acordo_qtde_neg FROM velmo_ven.parametros pa
                                     WHERE pa.codigo_empresa = p_codigo_empresa), 0) = 0
                    -- the item's own release before a general one, then the latest
                    ORDER BY (l.sequencial_item_pedido IS NULL), l.data_vencimento DESC, l.id_liberacao_preco DESC LIMIT 1),
                  (SELECT l.preco FROM velmo_ven.preco_liberado_cliente l
                    WHERE l.codigo_cliente = p_codigo_cliente AND l.sequencial_produto = p_seq_produto
                      AND l.sequencial_tabela_preco = p_seq_tabela_preco
                      AND (l.data_validade IS NULL OR l.data_validade >= date_trunc('day', p_data))), 0),
         COALESCE((SELECT a.preco FROM velmo_ven.acordo_comercial_preco a
                    WHERE a.codigo_cliente = p_codigo_cliente AND a.sequencial_produto = p_seq_produto
                      AND a.data_inicial <= p_data AND (a.data_final IS NULL OR a.data_final >= date_trunc('day', p_data))
                    ORDER BY a.data_inicial DESC LIMIT 1), 0),
         COALESCE(i.preco_promocao, 0), COALESCE(i.preco_maximo, 0),
         COALESCE((SELECT t.tabela_preco_base FROM t), 0), (SELECT b.numero_tabela FROM b),
         (SELECT b.produto FROM b), COALESCE((SELECT b.preco FROM b), 0), COALESCE(i.peso_minimo_negociado, 0)
    FROM (SELECT 1) um LEFT JOIN i ON true
$$;

-- The table price of a product in a table for an order: the product's price in the table (for a
-- "CO" table, the price of the order's payment condition); 0 when the product is not in it.
-- Line, customer and region are part of the call and do not change the price here.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_tabela_preco__valor_unitario_tabela(
  p_sequencial_tabela_preco numeric, p_sequencial_produto numeric, p_sequencial_linha numeric,
  p_sequencial_condicao_pagamento numeric, p_codigo_cliente numeric, p_sequencial_regiao_venda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT ip.preco
                     FROM velmo_ven.item_preco ip JOIN velmo_ven.tabela_preco tp ON tp.sequencial_tabela_preco = ip.sequencial_tabela_preco
                    WHERE ip.sequencial_tabela_preco = p_sequencial_tabela_preco AND ip.sequencial_produto = p_sequencial_produto
                      AND (COALESCE(tp.tipo_preco, 'UN') <> 'CO' OR ip.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento)
                    ORDER BY ip.sequencial_condicao_pagamento NULLS LAST LIMIT 1), 0)
$$;

-- The minimum price of a product in a table for a customer on a day, as the price function gives
-- it for no forecast quantity; 0 when the product is not in the table. The representative may be
-- left out.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_tabela_preco__preco_minimo(
  p_seq_tabela_preco numeric, p_seq_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
  p_seq_condicao_pagamento numeric, p_data timestamp, p_sequencial_linha numeric, p_sequencial_regiao_venda numeric,
  p_codigo_representante numeric DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT t.preco_minimo
                     FROM velmo_ven.pkg_tabela_preco__ppl_tabela_preco(p_seq_tabela_preco, p_seq_produto, p_codigo_empresa,
                            p_codigo_cliente, p_seq_condicao_pagamento, p_data, p_sequencial_linha, p_sequencial_regiao_venda,
                            p_codigo_representante, NULL, NULL, 0, 0, NULL, NULL) t), 0)
$$;
