-- Cuts of Churrascaria Gaúcha do Sul's items for the cuts list of the order detail: an order of
-- ten days ago whose export beef was cut twice for lack of stock (one cut still pending, one
-- discarded), and the boxes of that beef free again in the plant's production stock.
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega,
       despesa_adicional, data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento)
SELECT 4681, 24681, 1, c.codigo_cliente, 1, 1, 1, c.sequencial_regiao_venda, 'A', 0, 1, 0, 0,
       date_trunc('day', velmo.sysdate()) - interval '10 days' + interval '9 hours', 0, 4521, 2
  FROM velmo_fin.cliente c WHERE c.codigo_cliente = 4;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade,
       quantidade_original, valor_unitario, modo_embarque, expedido, desconto, peso_medio_estoque, quantidade_corte, data_corte,
       usuario_corte, justificativa_corte, data_descarte, usuario_descarte)
SELECT 468100 + k, 4681, 4201, 'U', 20 - CASE WHEN k = 1 THEN 12 ELSE 8 END, 20, 41.9, 'L', k - 1, 0, 25, CASE WHEN k = 1 THEN 12 ELSE 8 END,
       date_trunc('day', velmo.sysdate()) - interval '10 days' + interval '15 hours', 'VENDAS',
       CASE WHEN k = 1 THEN 'Falta de estoque na câmara' ELSE 'Cliente reduziu o pedido' END,
       CASE WHEN k = 2 THEN date_trunc('day', velmo.sysdate()) - interval '9 days' END, CASE WHEN k = 2 THEN 'VENDAS' END
  FROM generate_series(1, 2) k
 WHERE EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 4681);
INSERT INTO velmo_mat.saldo_estoque (codigo_almoxarifado, codigo_material, data, quantidade, peso)
SELECT 0, 'MAT4201', date_trunc('day', velmo.sysdate()), 30, 750
 WHERE EXISTS (SELECT 1 FROM velmo_mat.material WHERE codigo_material = 'MAT4201');
