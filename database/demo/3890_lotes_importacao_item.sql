-- Note 3890 of company 1 from supplier 2501: 24 boxes of seasoning, a lot-controlled material
-- with a single sales product and no lot yet, so the item screen's "Lote Validade" page shows the
-- lot the database proposes for it.
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd, descricao, utiliza_lote_validade) VALUES
  ('38901', 'UN', '04', 'TEMPERO PARA CARNES 500 G', 'S')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_material) VALUES
  (3890, 3890, 'Tempero para Carnes 500 g', 'UN', '38901')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES ('38901', 2501, 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (3890, 1, 3890, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
        2501, 2701, 'A', 'M', 2501, 1, '55', 216.00, 0, 0, 0, 216.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao, utiliza_lote_validade,
       situacao_ipi, situacao_pis, situacao_cofins)
VALUES (38901, 3890, '38901', 2501, 24.000, 24.0000, 24.0000, 'UN', 9.0000000, 9.0000000, 216.00, 216.00, 1102, '090', 'C', 'S',
        '03', '70', '70')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

-- Note 3891 of the import category (2708): item 38911, 20 KG of fillet cleared at Paranaguá
-- under DI 26/0389101-1 from the exporter 3891, with two additions of the declaration by the
-- manufacturers 3892 and 3893; the intermediary 3894 imported it on the company's account and order.
INSERT INTO velmo_ven.entidade (id_entidade, nome) VALUES
  (3891, 'Pampa Export S.A.'), (3892, 'Frigorífico del Plata S.A.'), (3893, 'Carnes Uruguayas S.R.L.'), (3894, 'Comexport Trading Ltda')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao) VALUES
  (3891, 3891, 'Pampa Export S.A.', 'A'), (3892, 3892, 'Frigorífico del Plata S.A.', 'A'), (3893, 3893, 'Carnes Uruguayas S.R.L.', 'A'),
  (3895, 3892, 'Frigorífico del Plata S.A. (antigo)', 'I')
ON CONFLICT (codigo_fornecedor) DO NOTHING;
UPDATE velmo_mat.estado SET nome = 'Paraná' WHERE uf = 'PR' AND nome IS NULL;
UPDATE velmo_mat.estado SET nome = 'São Paulo' WHERE uf = 'SP' AND nome IS NULL;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (3891, 1, 3891, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
        2501, 2708, 'A', 'M', 2501, 1, '55', 800.00, 0, 0, 0, 800.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao, situacao_ipi, situacao_pis,
       situacao_cofins, tipo_di, numero_di, data_registro_di, id_entidade_exportador, uf_desembaraco, local_desembaraco,
       data_desembaraco, base_calculo_importacao, despesas_aduaneiras, valor_imposto_importacao, iof,
       tpvia_transporte_intermediario, import_valor_adicional_renov, import_tipo_intermediador, import_id_entidade_inter)
VALUES (38911, 3891, '25001', 2501, 20.000, 20.0000, 20.0000, 'KG', 40.0000000, 40.0000000, 800.00, 800.00, 3102, '000', 'C',
        '03', '70', '70', 0, '2603891011', date_trunc('day', velmo.sysdate()) - interval '5 day', 3891, 'PR', 'Paranaguá',
        date_trunc('day', velmo.sysdate()) - interval '3 day', 800.00, 35.00, 80.00, 0, 1, 25.00, 2, 3894)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
-- The import CFOP takes the purchase credits, so the item's tax checks let it be stored.
INSERT INTO velmo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('01', 3102) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('101', 3102) ON CONFLICT DO NOTHING;
UPDATE velmo_mat.item_entrada SET codigo_base_credito = '01', codigo_tipo_credito = '101', aliquota_icms = 18, base_icms = 800.00,
       valor_icms = 144.00
 WHERE sequencial_item_entrada = 38911;
INSERT INTO velmo_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao, codigo_fabricante,
       valor_desconto)
VALUES (38911, 38911, 1, '3892', 0), (38912, 38911, 2, '3893', 12.50)
ON CONFLICT (id_item_entrada_adicao) DO NOTHING;
