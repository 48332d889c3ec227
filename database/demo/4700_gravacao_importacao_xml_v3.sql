-- The third-generation import screen's save: category 4700 "Compra de Insumos (XML 4.00)" learned
-- that CFOP 5101 enters as 1101, ICMS 000 and 060 as 090, IPI 000 as 03 and PIS/COFINS 07 as 70;
-- the material 4700 is bought in KG and kept at location 2501.
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa)
VALUES (4700, 'Compra de Insumos (XML 4.00)', 1)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, aplicacao_direta)
VALUES ('4700', 'CORTES BOVINOS RESFRIADOS', 'KG', 'D', 2501, 0)
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES ('4700', 'KG', 1, 1)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4700', 2501)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
       codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (4700, 4700, '5101', '1101')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
VALUES (4700, 4700, '000', '090'), (4701, 4700, '060', '090')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada, codigo_situacao_ipi_de,
       codigo_situacao_ipi_para) VALUES (4700, 4700, '000', '03')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de,
       codigo_st_pis_cofins_para) VALUES (4700, 4700, '07', '70')
ON CONFLICT DO NOTHING;
