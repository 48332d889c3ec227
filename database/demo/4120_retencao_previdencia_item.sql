-- A service note of company 1 whose cleaning service carries the INSS retention with one court
-- process (4120, item 41201), beside a service not yet retained (41202) and a closed note with
-- the same service (4121, item 41211). The retained INSS type takes the REINF rates; company 2
-- has a process of its own, which company 1's notes may not cite.
UPDATE velmo_fis.tipo_imposto SET reinf_retencao_previdenciaria = 1, reinf_aliquota_principal = 11, reinf_aliquota_cprb = 3.5,
       reinf_aliquota_15_anos = 4, reinf_aliquota_20_anos = 3, reinf_aliquota_25_anos = 2
 WHERE codigo_tipo_imposto = 13 AND reinf_aliquota_principal IS NULL;
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd, descricao) VALUES
  ('41201', 'UN', NULL, 'SERVICO DE LIMPEZA E CONSERVACAO')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES ('41201', 2501, 1)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES
  (4120, 1, 4120, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, 2701, 'A', 'M', 2501, 1, '55', 2000.00, 100.00, 200.00, 0, 2100.00, 0, 0, 'C', 'N', 0, 0, 'NE'),
  (4121, 1, 4121, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, 2701, 'F', 'M', 2501, 1, '55', 1000.00, 50.00, 100.00, 0, 1050.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, desconto_nota, despesas_acessorias, codigo_natureza_operacao, codigo_situacao_tributaria,
       utilizacao, prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico, prev_base_calculo, prev_aliquota,
       prev_retencao_subcontratado, prev_base_15_anos, prev_base_20_anos, prev_base_25_anos, prev_aliquota_15_anos,
       prev_aliquota_20_anos, prev_aliquota_25_anos, prev_retencao_principal, prev_retencao_adicional, libera_retencao_principal,
       libera_retencao_adicional, codigo_base_credito, codigo_tipo_credito, situacao_pis, situacao_cofins, situacao_ipi)
VALUES
  (41201, 4120, '41201', 2501, 1, 1, 1, 'UN', 1000, 1000, 1000.00, 1000.00, 50.00, 100.00, 1102, '040', 'C',
   1, 13, 100000001, 1050.00, 11, 10.00, 0, 0, 200.00, 4, 3, 2, 115.50, 4.00, 0, 0, '01', '101', '70', '70', '03'),
  (41202, 4120, '41201', 2501, 1, 1, 1, 'UN', 1000, 1000, 1000.00, 1000.00, 50.00, 100.00, 1102, '040', 'C',
   0, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, '01', '101', '70', '70', '03'),
  (41211, 4121, '41201', 2501, 1, 1, 1, 'UN', 1000, 1000, 1000.00, 1000.00, 50.00, 100.00, 1102, '040', 'C',
   0, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, '01', '101', '70', '70', '03')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
INSERT INTO velmo_fis.reinf_processo (id_reinf_processo, numero_processo, codigo_tipo_processo, codigo_empresa, inicio_validade,
       fim_validade)
VALUES (4120, '50012345620248160001', 2, 1, TIMESTAMP '2024-01-01', NULL),
       (4121, '00004562120241000003', 1, 1, TIMESTAMP '2024-06-01', TIMESTAMP '2030-12-31'),
       (4122, '50099999920248160001', 2, 2, TIMESTAMP '2024-01-01', NULL)
ON CONFLICT (id_reinf_processo) DO NOTHING;
INSERT INTO velmo_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,
       codigo_indicativo_suspensao, data_decisao)
VALUES (4120, 4120, 1, 1, TIMESTAMP '2024-02-15'),
       (4121, 4121, 7, 3, TIMESTAMP '2024-07-10'),
       (4122, 4122, 2, 4, TIMESTAMP '2024-03-20')
ON CONFLICT (id_reinf_processo_suspensao) DO NOTHING;
INSERT INTO velmo_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, id_reinf_processo_suspensao, valor)
VALUES (4120, 41201, 'P', 4120, 20.00)
ON CONFLICT (id_item_entrada_processo) DO NOTHING;
