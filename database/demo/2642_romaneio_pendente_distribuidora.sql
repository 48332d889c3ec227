-- Company 2's load of today still waiting for its seal (pending), with one approved order: the
-- workspace shows the distributor's loads of today in every state.
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, usuario_visto,
       placa_veiculo, uf_placa, numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
       codigo_modalidade_frete, sequencial_regiao_venda, observacoes, expedido, valor_frete, frete)
SELECT 264201, 2, d.hoje + interval '11 hours', d.hoje + interval '11 hours', 'A', 'VELMO', 'RHQ2J89', 'SP', NULL,
       1, 3, 33, 0, 3, 'Aguardando lacre', 1, 0.0850, 'E'
  FROM (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) hoje) d;
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, sequencial_romaneio,
       ordem_carregamento, usuario_inclusao_romaneio, data_inclusao_romaneio, codigo_modalidade_frete, data_emissao,
       data_entrega, reentrega, despesa_adicional)
SELECT 264201, 264201, 2, 6, 1, 1, 1, 3, 'A', 1, 264201, 1, 'VELMO', r.data, 0, r.data - interval '2 days',
       r.data + interval '1 day', 0, 0
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 264201;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, quantidade_faturar, expedido,
       modo_embarque, tipo_unidade_medida, valor_unitario, desconto)
SELECT 2642010 + k.n, 264201, k.produto, k.peso, k.peso, k.peso, k.peso, round(k.peso * 1.02, 3), k.peso, 1, 'B', 'P',
       k.preco, 0
  FROM (VALUES (1, 1, 212.500, 45.90), (2, 3, 188.250, 52.90), (3, 5, 240.000, 41.90)) AS k (n, produto, peso, preco);
