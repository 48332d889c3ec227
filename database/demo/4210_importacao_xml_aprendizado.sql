-- What earlier imports taught the second-generation import screen, in a category of its own
-- (4210 "Compra de Insumos (XML)"): supplier 9471's code "AB-1020" is the material 4210, bought
-- in KG or in boxes of 12 KG, kept in the receiving chamber 2501 or the cold chamber 4521; CFOP
-- 5101 enters as 1101, ICMS 000 as 090, IPI 000 as 03 and PIS/COFINS 07 as 70.
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa)
VALUES (4210, 'Compra de Insumos (XML)', 1)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.unidade_medida (unidade_medida, descricao)
SELECT 'CX', 'CAIXA' WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.unidade_medida WHERE unidade_medida = 'CX');

INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, aplicacao_direta)
VALUES ('4210', 'CONTRAFILE RESFRIADO', 'KG', 'D', 2501, 0)
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES
  ('4210', 'KG', 1, 1), ('4210', 'CX', 12, 0)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4210', 2501), ('4210', 4521)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material)
VALUES (9471, 'AB-1020', '4210')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
       codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (4210, 4210, '5101', '1101')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
VALUES (4210, 4210, '000', '090')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada, codigo_situacao_ipi_de,
       codigo_situacao_ipi_para) VALUES (4210, 4210, '000', '03')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de,
       codigo_st_pis_cofins_para) VALUES (4210, 4210, '07', '70')
ON CONFLICT DO NOTHING;
