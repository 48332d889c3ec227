-- The order browser of the main job: the clerk may cancel orders and build loads from the list,
-- the cancellation reasons, and today's orders of the plant in each situation, with items and
-- one billed order with two notes.
UPDATE velmo_rh.funcionario SET cancelar_pedido = 1, permite_gerar_rom_tela_pedido = 1 WHERE username = 'VELMO_LOGIN';
UPDATE velmo.config_velmo SET gerar_romaneio_pedido = 1;
INSERT INTO velmo_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao) VALUES
  (2, 'CLIENTE DESISTIU DA COMPRA'), (3, 'PREÇO NÃO APROVADO'), (4, 'PEDIDO DIGITADO EM DUPLICIDADE')
  ON CONFLICT DO NOTHING;

INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco,
       variacao_unidade_vendida) VALUES (7001, 7001, 'Tabela Balcão', 1, 'UN', 0);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_tabela_preco, sequencial_regiao_venda, situacao, fechado, expedido,
       codigo_modalidade_frete, data_emissao, data_entrega, data_criacao, usuario_criacao, reentrega, despesa_adicional,
       data_cancelamento, usuario_cancelamento, sequencial_motivo_cancelamento, data_faturamento)
SELECT 7000 + k, 37000 + k, 1, 1 + (k % 3), 1, 1, 1, 7001, r.sequencial_regiao_venda,
       (ARRAY['A', 'A', 'E', 'C', 'F', 'A'])[k], (ARRAY[0, 1, 1, 1, 1, 1])[k], 0, 0,
       date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()) + interval '2 days',
       date_trunc('day', velmo.sysdate()) + interval '8 hours' + k * interval '7 minutes', 'VELMO_LOGIN', 0, 0,
       CASE WHEN k = 4 THEN velmo.sysdate() END, CASE WHEN k = 4 THEN 'VELMO_LOGIN' END, CASE WHEN k = 4 THEN 2 END,
       CASE WHEN k = 5 THEN date_trunc('day', velmo.sysdate()) END
  FROM generate_series(1, 6) k
 CROSS JOIN (SELECT min(sequencial_regiao_venda) sequencial_regiao_venda FROM velmo_fin.regiao_venda) r;

INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, quantidade_peso, expedido, modo_embarque, tipo_unidade_medida, valor_unitario, desconto)
SELECT 70000 + p * 10 + i, 7000 + p, i, 100 + 25 * i + p, 100 + 25 * i + p, CASE WHEN p = 6 AND i = 1 THEN 90 ELSE 0 END,
       CASE WHEN p = 6 AND i = 1 THEN 1 ELSE 0 END, 'L', 'P', 21.90 + i, 0
  FROM generate_series(1, 6) p CROSS JOIN generate_series(1, 3) i
 WHERE p <> 2 OR i = 1;

-- The billed order went out on two notes.
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, nota_saida, serie, especie, situacao)
VALUES (70051, 7005, 1, 97051, '1', 'NFE', 'I'), (70052, 7005, 1, 97052, '1', 'NFE', 'I');
