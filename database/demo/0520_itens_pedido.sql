-- The items of the order detail in the main job: the product lines Ricardo Menezes sells (with
-- a commission on cuts), sale defaults of the products, the prices of a table of the plant of
-- Foz do Iguaçu with a minimum and a promotion, a commercial agreement and a price released for
-- Churrascaria Gaúcha do Sul, stock balances of the plant's warehouse, and an order of today still
-- pending with five items, one of them cancelled.
INSERT INTO velmo_ven.linha_produto (sequencial_linha, descricao) VALUES (4521, 'Cortes Resfriados'), (4522, 'Cortes com Osso');
UPDATE velmo_ven.produto SET sequencial_linha = CASE WHEN tipo_classificacao = 'CCO' THEN 4522 ELSE 4521 END,
       tipo_unidade_expedicao = CASE WHEN tipo_classificacao = 'CCO' THEN 'U' ELSE 'P' END,
       forma_expedicao_padrao = 'L', codigo_unidade_medida = COALESCE(codigo_unidade_medida, 'KG')
 WHERE sequencial_produto BETWEEN 1 AND 10;
INSERT INTO velmo_ven.linha_representante (sequencial_linha, codigo_representante, desconto, comissao) VALUES
  (4521, 1, 0, 2.5), (4522, 1, 0, 1.5), (4521, 2, 0, 2);
INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES
  (4521, 4521, 'Tabela Foz do Iguaçu', 1, 'UN');
INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_promocao)
SELECT 4521, p.sequencial_produto, 30 + p.sequencial_produto * 2.5, 28 + p.sequencial_produto * 2.5,
       CASE WHEN p.sequencial_produto = 4 THEN 36 END
  FROM velmo_ven.produto p WHERE p.sequencial_produto BETWEEN 1 AND 10;
INSERT INTO velmo_ven.acordo_comercial_preco (codigo_cliente, sequencial_produto, data_inicial, data_final, preco) VALUES
  (4, 2, '2026-01-01', NULL, 33.9);
INSERT INTO velmo_ven.preco_liberado_cliente (codigo_cliente, sequencial_produto, sequencial_tabela_preco, data_validade, preco) VALUES
  (4, 3, 4521, NULL, 35.5);
INSERT INTO velmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (4521, 1, 'Câmara fria 1');
UPDATE velmo_ven.parametros SET almoxarifado_padrao = 4521 WHERE codigo_empresa = 1;
INSERT INTO velmo_mat.saldo_estoque (codigo_almoxarifado, codigo_material, data, quantidade, peso)
SELECT 4521, p.codigo_material, date_trunc('day', velmo.sysdate()), 120, 120 * COALESCE(p.peso_liquido, 1)
  FROM velmo_ven.produto p WHERE p.codigo_material IS NOT NULL AND p.sequencial_produto BETWEEN 1 AND 10;

INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega,
       despesa_adicional, data_emissao, data_entrega, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento)
SELECT 4521, 24521, 1, c.codigo_cliente, 1, 1, 1, c.sequencial_regiao_venda, 'E', 0, 0, 0, 0,
       date_trunc('day', velmo.sysdate()) + interval '9 hours', date_trunc('day', velmo.sysdate()) + interval '2 days', 0, 4521, 2
  FROM velmo_fin.cliente c WHERE c.codigo_cliente = 4;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade,
       quantidade_original, valor_unitario, modo_embarque, expedido, desconto, comissao, rotulo)
SELECT 452100 + k, 4521, k, CASE WHEN k = 5 THEN 'U' ELSE 'P' END, CASE WHEN k = 5 THEN 12 ELSE 10 * k + 2.5 END,
       CASE WHEN k = 5 THEN 12 ELSE 10 * k + 2.5 END, 30 + k * 2.5, 'L', 0, 0, 2.5, CASE WHEN k = 4 THEN 'CANCELADO' END
  FROM generate_series(1, 5) k
 WHERE EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 4521);
