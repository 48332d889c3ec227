-- Note 4090 of company 1 under the asset category 2704 (purchase of assets, "A"): item 40901, two
-- horizontal freezers that became the assets 4090 and 4091 (brand Metalfrio, model HF55, category
-- "Máquinas e Equipamentos" at 10 % a year), both spread to the cost object "Expedição", with an
-- ICMS credit of 504,00 in 48 monthly CIAP instalments of 10,50.
INSERT INTO velmo_fis.categoria (id_categoria, descricao, taxa_depreciacao, vida_util, calcular_depreciacao)
VALUES (4090, 'Máquinas e Equipamentos', 10, 10, 1), (4091, 'Equipamentos de Informática', 0, 0, 1)
ON CONFLICT (id_categoria) DO NOTHING;
INSERT INTO velmo_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) VALUES (4090, 'MET', 'Metalfrio')
ON CONFLICT (id_marca_bem) DO NOTHING;
INSERT INTO velmo_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo_modelo_bem, descricao) VALUES (4090, 4090, 'HF55', 'HF55 500 L')
ON CONFLICT (id_modelo_bem) DO NOTHING;
INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (4090, 'Expedição', 1), (4091, 'Desossa', 1)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;
INSERT INTO velmo_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (4090, 'Doca de expedição', 4090), (4091, 'Almoxarifado geral', NULL)
ON CONFLICT (id_local) DO NOTHING;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (4090, 1, 4090, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
        2501, 2704, 'A', 'M', 2501, 1, '55', 8400.00, 0, 0, 0, 8400.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao, situacao_ipi, situacao_pis,
       situacao_cofins, codigo_bem_inicial, descricao_bem, id_categoria_bem, calcular_depreciacao, id_marca_bem, id_modelo_bem,
       valor_base_depreciacao_bem, taxa_depreciacao_bem, vida_util_bem, gerar_ciap_bem, valor_base_ciap_bem, numero_parcela_ciap_bem,
       valor_original_ciap_bem)
VALUES (40901, 4090, '27601', 2501, 2.000, 2.0000, 2.0000, 'UN', 4200.0000000, 4200.0000000, 8400.00, 8400.00, 1551, '000', 'C',
        '03', '70', '70', 4090, 'FREEZER HORIZONTAL 500 L', 4090, 1, 4090, 4090, 3696.00, 10, 10, 1, 504.000, 48, 504.00)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
INSERT INTO velmo_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada, descricao, id_categoria, id_marca_bem,
       id_modelo_bem, valor_aquisicao, valor_base_depreciacao, vida_util, taxa_depreciacao, codigo_objeto_custo, valor_base_ciap,
       numero_parcela_ciap, valor_original_ciap)
VALUES (4090, '4090', 1, 40901, 'FREEZER HORIZONTAL 500 L', 4090, 4090, 4090, 4200, 3696.00, 10, 10, 4090, 504.000, 48, 504.00),
       (4091, '4091', 1, 40901, 'FREEZER HORIZONTAL 500 L', 4090, 4090, 4090, 4200, 3696.00, 10, 10, 4090, 504.000, 48, 504.00)
ON CONFLICT (id_bem) DO NOTHING;
INSERT INTO velmo_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, id_bem, numero_serie, numero_placa_registro)
VALUES (4090, 40901, 4090, 'MF-2026-0001', 'PAT-4090'), (4091, 40901, 4091, 'MF-2026-0002', 'PAT-4091')
ON CONFLICT (id_item_entrada_bem) DO NOTHING;
INSERT INTO velmo_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
VALUES (4090, 40901, 4090, 2)
ON CONFLICT (id_localizacao_bem) DO NOTHING;
INSERT INTO velmo_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor)
SELECT 4090000 + g, 40901, g, 10.5 FROM generate_series(1, 48) g
ON CONFLICT DO NOTHING;
-- The ICMS of 12 % the CIAP credits (504,00 a freezer); the PIS/COFINS credit base 10 (machines
-- and equipment) of the asset CFOP.
UPDATE velmo_mat.item_entrada SET codigo_base_credito = '10', codigo_tipo_credito = '101', aliquota_icms = 12, base_icms = 8400.00,
       valor_icms = 1008.00
 WHERE sequencial_item_entrada = 40901 AND codigo_base_credito IS NULL;
