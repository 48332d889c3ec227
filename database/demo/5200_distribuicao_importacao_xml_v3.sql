-- The third-generation import screen's freight distribution: category 5200 "Frete com Distribuição
-- (XML 4.00)" maps a CT-e's freight as category 5100 does and charges it to its own freight account
-- 5200 "FRETES SOBRE COMPRAS" and cost object 5200 "Logística de Compras".
INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
VALUES (5200, 1, 5200, 'FRETES SOBRE COMPRAS')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil)
VALUES (5200, 'FRETES SOBRE COMPRAS', 5200)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (5200, 'Logística de Compras')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, relacionar_documentos, frete,
       empenho_frete, objeto_custo_frete, obter_conta_doc_referenciado)
VALUES (5200, 'Frete com Distribuição (XML 4.00)', 1, 1, 1, 5200, 5200, 0)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de,
       codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (5200, 5200, 'Frete', 4874, 'UN', '090', 0, '03', 0, '70', 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
       codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (5200, 5200, '6353', '1353')
ON CONFLICT DO NOTHING;
