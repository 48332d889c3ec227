-- Purchase notes of company 1: supplier 2501 under category 2501, its purchase-note parameters,
-- the open note 2501 (number 10, requested by employee 2501) with three items, the first of
-- them composed (split into the piece material 25004 on its stock account), and the closed
-- note 2502 (number 9) with one item.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, uf)
VALUES (2501, 2501, 'Frigorífico Campo Verde Ltda', 'Campo Verde', 1, 'PR');
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc)
VALUES (2501, 2501, 'Frigorífico Campo Verde Ltda', 'J', '25010001000148');
INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, id_entidade, cpf) VALUES (2501, 'Carla Mendes Rocha', 2501, '250.100.250-43');
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa)
VALUES (2501, 'Compra de Mercadorias para Revenda', 1);
INSERT INTO velmo_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento, permite_varias_ordens_compra,
       utiliza_console_divergencia)
VALUES (1, NULL, 0, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO velmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (2501, 1, 'Câmara de Recebimento');

INSERT INTO velmo_fis.tipo_item_efd (codigo_tipo_item_efd, descricao) VALUES ('04', 'Produto Acabado')
ON CONFLICT (codigo_tipo_item_efd) DO NOTHING;
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd, descricao) VALUES
  ('25001', 'KG', '04', 'FILE MIGNON'),
  ('25002', 'KG', '04', 'CONTRA FILE'),
  ('25003', 'UN', NULL, 'EMBALAGEM A VACUO'),
  ('25004', 'KG', '04', 'FILE MIGNON PECA');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_material) VALUES
  (2501, 2501, 'Filé Mignon', 'KG', '25001'),
  (2504, 2504, 'Filé Mignon Peça', 'KG', '25004');
INSERT INTO velmo_mat.conta_corrente_estoque (id_conta_corrente_estoque, codigo_empresa, codigo_material, codigo_almoxarifado)
VALUES (2501, 1, '25004', 2501);

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES
  (2501, 1, 10, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, 2501, 'A', 'M', 2501, 1, '55', 100.00, 0, 0, 0, 100.00, 0, 0, 'C', 'N', 0, 0, 'NE'),
  (2502, 1, 9, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '6 day', date_trunc('day', velmo.sysdate()) - interval '5 day',
   2501, 2501, 'F', 'M', 2501, 1, '55', 45.00, 0, 0, 0, 45.00, 0, 0, 'C', 'N', 0, 0, 'NE');
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria)
VALUES
  (25011, 2501, '25001', 2501, 1.500, 1.5000, 1.5000, 'KG', 40.0000000, 40.0000000, 60.00, 60.00, 1.102, '000'),
  (25012, 2501, '25002', 2501, 1.000, 1.0000, 1.0000, 'KG', 32.0000000, 32.0000000, 32.00, 32.00, 1.102, '000'),
  (25013, 2501, '25003', 2501, 4.000, 4.0000, 4.0000, 'UN', 2.0000000, 2.0000000, 8.00, 8.00, 1.102, '000'),
  (25021, 2502, '25002', 2501, 1.500, 1.5000, 1.5000, 'KG', 30.0000000, 30.0000000, 45.00, 45.00, 1.102, '000');
INSERT INTO velmo_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material, id_conta_corrente_estoque,
       quantidade, peso)
VALUES (2501, 25011, '25004', 2501, 3, 1.500);
