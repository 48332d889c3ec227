-- Demo data of the return order's items: the goods-return work list of billed order 115 (its
-- three cuts coming back by weight, billed by the kilo at the order's prices, the table price
-- carried for a re-billing), which "&Adiciona Itens" copies into the new return order.
INSERT INTO velmo_ven.temp_item_pedido (id_temp_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_caixas,
       tipo_unidade_medida, valor_unitario, unidade_medida_faturamento, quantidade_faturamento, valor_unitario_faturamento,
       valor_unitario_tabela)
SELECT 91000 + i.sequencial_item_pedido, i.sequencial_pedido, i.sequencial_produto, i.quantidade, 1, i.tipo_unidade_medida,
       i.valor_unitario, 'KG', i.quantidade, i.valor_unitario, i.valor_unitario
  FROM velmo_ven.item_pedido i
 WHERE i.sequencial_pedido = 115
ON CONFLICT (id_temp_item_pedido) DO NOTHING;
