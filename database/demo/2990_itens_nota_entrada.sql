-- Note 2990 of company 1, entered today, with ten items over three CFOPs (purchases
-- 1101 and 1102, consumption 1556), in two warehouses; the first fillet was received in a lot whose
-- labels are printed. Its tax lines are those its items give.
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd, descricao) VALUES
  ('29901', 'CX', NULL, 'CAIXA DE HAMBURGUER CONGELADO'),
  ('29902', 'UN', NULL, 'LUVA NITRILICA'),
  ('29903', 'UN', NULL, 'FACA DE DESOSSA'),
  ('29904', 'KG', '04', 'COSTELA BOVINA')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao, nome) VALUES
  (1101, 'DE', 'E', 'COMPRA PARA INDUSTRIALIZAÇÃO'),
  (1556, 'DE', 'E', 'COMPRA DE MATERIAL PARA USO OU CONSUMO')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) VALUES
  ('25001', 2501, 'FM-001'), ('29901', 2501, 'HB-120')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES
  (2990, 1, 1990, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '1 day', date_trunc('day', velmo.sysdate()),
   2501, 2701, 'A', 'M', 2501, 1, '55', 2931.75, 0, 0, 0, 2931.75, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, base_icms, aliquota_icms,
       valor_icms, reducao_base_icms, situacao_pis, situacao_cofins, utilizacao)
VALUES
  (29901, 2990, '25001', 2501, 12.500, 12.500, 12.500, 'KG', 42.0000000, 42.0000000, 525.00, 525.00, 1102, '000', 525.00, 12.0000, 63.00, 0, '70', '70', 'C'),
  (29902, 2990, '25002', 2501, 8.000, 8.000, 8.000, 'KG', 33.5000000, 33.5000000, 268.00, 268.00, 1102, '000', 268.00, 12.0000, 32.16, 0, '70', '70', 'C'),
  (29903, 2990, '25004', 2501, 20.000, 20.000, 20.000, 'KG', 38.0000000, 38.0000000, 760.00, 760.00, 1102, '000', 760.00, 12.0000, 91.20, 0, '70', '70', 'C'),
  (29904, 2990, '29901', 2501, 4.000, 4.000, 4.000, 'CX', 55.0000000, 55.0000000, 220.00, 220.00, 1102, '000', 220.00, 12.0000, 26.40, 0, '70', '70', 'C'),
  (29905, 2990, '25003', 4521, 50.000, 50.000, 50.000, 'UN', 1.8000000, 1.8000000, 90.00, 90.00, 1556, '090', NULL, NULL, NULL, NULL, '70', '70', 'C'),
  (29906, 2990, '29902', 4521, 10.000, 10.000, 10.000, 'UN', 6.2500000, 6.2500000, 62.50, 62.50, 1556, '090', NULL, NULL, NULL, NULL, '70', '70', 'C'),
  (29907, 2990, '29903', 4521, 2.000, 2.000, 2.000, 'UN', 145.0000000, 145.0000000, 290.00, 290.00, 1556, '090', NULL, NULL, NULL, NULL, '70', '70', 'C'),
  (29908, 2990, '29904', 2501, 30.000, 30.000, 30.000, 'KG', 9.9000000, 9.9000000, 297.00, 297.00, 1101, '020', 237.60, 12.0000, 28.51, 20.0000, '70', '70', 'C'),
  (29909, 2990, '25001', 4521, 5.250, 5.250, 5.250, 'KG', 41.0000000, 41.0000000, 215.25, 215.25, 1101, '020', 172.20, 12.0000, 20.66, 20.0000, '70', '70', 'C'),
  (29910, 2990, '25002', 4521, 6.000, 6.000, 6.000, 'KG', 34.0000000, 34.0000000, 204.00, 204.00, 1101, '020', 163.20, 12.0000, 19.58, 20.0000, '70', '70', 'C')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
INSERT INTO velmo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade, data_validade,
       numero_lote_fabrica, etiqueta_impressa)
VALUES (29901, 29901, 2501, 12.500, date_trunc('day', velmo.sysdate()) + interval '90 day', 'L2990A', 1)
ON CONFLICT (id_lote_validade) DO NOTHING;
UPDATE velmo_mat.item_entrada SET codigo_material_fornecedor = CASE WHEN codigo_material = '25001' THEN 'FM-001' ELSE 'HB-120' END
 WHERE sequencial_item_entrada IN (29901, 29904, 29909);
CALL velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(2990);
