-- Demo data of a mixed load of the meat plant that distributes by weight (company 3): load 1931,
-- today, with plate and seal (ready to bill), carries a clerk's sale to Boi Nobre (order 931) beside an order of the
-- agent Marchi Carnes in its own name (order 932). Billed with "Deseja distribuir?" Sim, the sale
-- gets its note at once and the agent's goods go to the note dialog, whose "Detalhes" then lists
-- the sale's note.

INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, usuario_visto,
       placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_regiao_venda, observacoes, expedido, frete)
SELECT 1931, 3, d.hoje + interval '11 hours', d.hoje + interval '11 hours', 'A', 'VELMO', 'AXB3F21', 'PR', '004531', 0, 1,
       'Carga mista: venda e marchant', 1, 'E'
  FROM (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) hoje) d;

INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, sequencial_romaneio,
       ordem_carregamento, usuario_inclusao_romaneio, data_inclusao_romaneio, codigo_modalidade_frete, data_emissao,
       data_entrega, reentrega, despesa_adicional, observacao_nota, sequencial_condicao_pagamento)
SELECT o.seq, 20000 + o.seq, 3, o.cli, o.rep, 1, 1, 1, 'A', 1, 1931, o.ordem, 'VELMO', r.data, 0,
       r.data - interval '1 day', r.data + interval '1 day', 0, 0, o.obs, 2
  FROM velmo_ven.romaneio r
 CROSS JOIN (VALUES (931, 2, 1, 1, CAST(NULL AS varchar)),
                    (932, 8, 2, 2, 'Distribuir por peso entre os clientes do marchant')) o(seq, cli, rep, ordem, obs)
 WHERE r.sequencial_romaneio = 1931;

INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, quantidade_faturar, expedido,
       modo_embarque, tipo_unidade_medida, valor_unitario, desconto)
VALUES (9311, 931, 4, 6, 6, 6, 60.0, 61.2, 6, 1, 'B', 'P', 42.90, 0),
       (9312, 931, 5, 4, 4, 4, 43.0, 44.0, 4, 1, 'B', 'P', 39.90, 0),
       (9321, 932, 4, 4, 4, 4, 40.6, 41.4, 4, 1, 'B', 'P', 42.90, 0),
       (9322, 932, 7, 2, 2, 2, 30.0, 30.6, 2, 1, 'B', 'P', 18.90, 0);

INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso) VALUES
  (93201, 9321, 4, 20.400), (93202, 9321, 4, 20.200);

SELECT setval('velmo_ven.sq_romaneio', CAST((SELECT max(sequencial_romaneio) FROM velmo_ven.romaneio) AS bigint));
SELECT setval('velmo_ven.sq_pedido', CAST((SELECT max(sequencial_pedido) FROM velmo_ven.pedido) AS bigint));
SELECT setval('velmo_ven.sq_item_pedido', CAST((SELECT max(sequencial_item_pedido) FROM velmo_ven.item_pedido) AS bigint));
