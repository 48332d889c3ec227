-- Demo data of the butcher distribution by weight: the meat plant of the simplified expedition
-- (company 3) distributes by weight (DISTRIBUICAO_MARCHANT 'M'). Its load 18, today and without
-- plate, carries an order of the agent Marchi Carnes in its own name (order 129), whose boxes were
-- weighed at loading. Its goods go to the butchers of the agents that serve Marchi Carnes.

UPDATE velmo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 3;

INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, usuario_visto,
       codigo_modalidade_frete, sequencial_regiao_venda, observacoes, expedido, frete)
SELECT 18, 3, d.hoje + interval '10 hours', d.hoje + interval '10 hours', 'A', 'VELMO', 0, 1, 'Carga marchant por peso', 1, 'E'
  FROM (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) hoje) d;

INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, sequencial_romaneio,
       ordem_carregamento, usuario_inclusao_romaneio, data_inclusao_romaneio, codigo_modalidade_frete, data_emissao,
       data_entrega, reentrega, despesa_adicional, observacao_nota, sequencial_condicao_pagamento)
SELECT 129, 20129, 3, 8, 2, 1, 1, 1, 'A', 1, 18, 1, 'VELMO', r.data, 0, r.data - interval '2 days', r.data + interval '1 day',
       0, 0, 'Distribuir por peso entre os clientes do marchant', 2
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 18;

-- Pieces of three cuts; the bone-in ribs were loaded without boxes.
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, quantidade_faturar, expedido,
       modo_embarque, tipo_unidade_medida, valor_unitario, desconto)
VALUES (1291, 129, 4, 12, 12, 12, 121.2, 123.6, 12, 1, 'B', 'P', 42.90, 0),
       (1292, 129, 5, 8, 8, 8, 82.4, 84.0, 8, 1, 'B', 'P', 39.90, 0),
       (1293, 129, 7, 4, 4, 4, 60.0, 61.2, 4, 1, 'B', 'P', 18.90, 0);

INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso) VALUES
  (12901, 1291, 4, 30.500), (12902, 1291, 4, 29.500), (12903, 1291, 4, 31.000), (12904, 1291, 4, 30.200),
  (12905, 1292, 5, 42.000), (12906, 1292, 5, 40.400);

SELECT setval('velmo_ven.sq_romaneio', CAST((SELECT max(sequencial_romaneio) FROM velmo_ven.romaneio) AS bigint));
SELECT setval('velmo_ven.sq_pedido', CAST((SELECT max(sequencial_pedido) FROM velmo_ven.pedido) AS bigint));
SELECT setval('velmo_ven.sq_item_pedido', CAST((SELECT max(sequencial_item_pedido) FROM velmo_ven.item_pedido) AS bigint));
