-- Notes of company 1 whose items the item screen opens: 2760 of the purchase category with two
-- items, 2761 of the asset category (asset mode "A") with a freezer, 2762 of the import category
-- with an imported vacuum film. The asset category controls its assets.
UPDATE velmo_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'A'
 WHERE id_categoria_nota_entrada = 2704;
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd, descricao) VALUES
  ('27601', 'UN', NULL, 'FREEZER HORIZONTAL 500 L'),
  ('27602', 'KG', NULL, 'FILME PARA VACUO IMPORTADO')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES
  (2760, 1, 2760, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, 2701, 'A', 'M', 2501, 1, '55', 92.00, 0, 0, 0, 92.00, 0, 0, 'C', 'N', 0, 0, 'NE'),
  (2761, 1, 2761, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, 2704, 'A', 'M', 2501, 1, '55', 4200.00, 0, 0, 0, 4200.00, 0, 0, 'C', 'N', 0, 0, 'NE'),
  (2762, 1, 2762, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, 2708, 'A', 'M', 2501, 1, '55', 600.00, 0, 0, 0, 600.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao)
VALUES
  (27601, 2760, '25001', 2501, 1.500, 1.5000, 1.5000, 'KG', 40.0000000, 40.0000000, 60.00, 60.00, 1.102, '000', 'C'),
  (27602, 2760, '25002', 2501, 1.000, 1.0000, 1.0000, 'KG', 32.0000000, 32.0000000, 32.00, 32.00, 1.102, '000', 'C'),
  (27611, 2761, '27601', 2501, 1.000, 1.0000, 1.0000, 'UN', 4200.0000000, 4200.0000000, 4200.00, 4200.00, 1.551, '000', 'C'),
  (27621, 2762, '27602', 2501, 20.000, 20.0000, 20.0000, 'KG', 30.0000000, 30.0000000, 600.00, 600.00, 3.102, '000', 'C')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
-- The purchase, asset and import categories move stock.
UPDATE velmo_mat.categoria_nota_entrada SET estoque = 1 WHERE id_categoria_nota_entrada IN (2701, 2704, 2708) AND estoque IS NULL;
-- Note 2763 complements note 2760 and note 2764 complements 2763: the cost of the fillet of
-- note 2760 sums the three notes.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados, nota_complemento,
       serie_complemento)
VALUES
  (2763, 1, 2763, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '1 day', date_trunc('day', velmo.sysdate()),
   2501, 2701, 'A', 'M', 2501, 1, '55', 6.00, 0, 0, 0, 6.00, 0, 0, 'C', 'N', 0, 0, 'NE', 2760, '1'),
  (2764, 1, 2764, '1', 'NF', date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()),
   2501, 2701, 'A', 'M', 2501, 1, '55', 3.00, 0, 0, 0, 3.00, 0, 0, 'C', 'N', 0, 0, 'NE', 2763, '1')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao)
VALUES
  (27631, 2763, '25001', 2501, 1.500, 1.5000, 1.5000, 'KG', 4.0000000, 4.0000000, 6.00, 6.00, 1.102, '000', 'C'),
  (27641, 2764, '25001', 2501, 1.500, 1.5000, 1.5000, 'KG', 2.0000000, 2.0000000, 3.00, 3.00, 1.102, '000', 'C')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
