-- What the third-generation import screen maps the demo NF-e 45201 of supplier 9471 with, in a
-- category of its own (4870 "Compra de Carnes (XML 4.00)"): the supplier's products AB-4521,
-- AB-4522 and AB-4523 are the materials 4871 to 4873; from the supplier (PR) to company 1 (PR) the
-- entry-tax rules in force since the automatic taxes' start (2026-01-01) give CFOP 1102, ICMS 000
-- at 12%, IPI 03 and PIS/COFINS 70; an entry dated before that start maps from what the category
-- learned: CFOP 5101 as 1101, ICMS 000 as 090 and 060 as 060, IPI 000 as 03, PIS/COFINS 07 as 70.
-- A freight CT-e of the category takes its parameter "Frete" (material 4874).
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa)
VALUES (4870, 'Compra de Carnes (XML 4.00)', 1)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.unidade_medida (unidade_medida, descricao)
SELECT 'UN', 'UNIDADE' WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.unidade_medida WHERE unidade_medida = 'UN');
INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, descricao)
VALUES ('060', 0, 'ICMS cobrado anteriormente por substituição tributária')
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;

INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, aplicacao_direta) VALUES
  ('4871', 'CONTRAFILE RESFRIADO', 'KG', 'D', 2501, 0),
  ('4872', 'PICANHA RESFRIADA', 'KG', 'D', 2501, 0),
  ('4873', 'LINGUICA TOSCANA', 'KG', 'D', 2501, 0),
  ('4874', 'FRETE SOBRE COMPRAS', 'UN', 'D', 2501, 1)
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES
  ('4871', 'KG', 1, 1), ('4872', 'KG', 1, 1), ('4873', 'KG', 1, 1), ('4874', 'UN', 1, 1)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES
  (9471, 'AB-4521', '4871'), (9471, 'AB-4522', '4872'), (9471, 'AB-4523', '4873')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
       codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (4870, 4870, '5101', '1101')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
VALUES (4870, 4870, '000', '090'), (4871, 4870, '060', '060')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada, codigo_situacao_ipi_de,
       codigo_situacao_ipi_para) VALUES (4870, 4870, '000', '03')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de,
       codigo_st_pis_cofins_para) VALUES (4870, 4870, '07', '70')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de,
       codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (4870, 4870, 'Frete', 4874, 'UN', '090', 0, '03', 0, '70', 0, 0)
ON CONFLICT DO NOTHING;

UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-01-01' WHERE inicio_imposto_entrada_auto IS NULL;
INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino,
       data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms, credita_icms_st,
       credita_diferencial_aliquota, difal_forma_calculo, usuario_criacao, data_criacao)
VALUES (4870, 4870, 'PR', 'PR', DATE '2026-01-01', 1102, '000', 12, 0, 1, 0, 0, 'U', 'DEMO', velmo.sysdate())
ON CONFLICT (id_parametro_imp_ent_icms) DO NOTHING;
INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial,
       codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao)
VALUES (4870, 4870, DATE '2026-01-01', '03', 0, 0, 0, 'DEMO', velmo.sysdate())
ON CONFLICT (id_parametro_imp_ent_ipi) DO NOTHING;
INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, data_inicial,
       codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido,
       credita_pis, credita_cofins, usuario_criacao, data_criacao)
VALUES (4870, 4870, DATE '2026-01-01', '01', '101', '70', 0, 0, 0, 0, 0, 'DEMO', velmo.sysdate())
ON CONFLICT (id_parametro_imp_ent_piscofins) DO NOTHING;

-- One category of each kind of linked documents the screen asks for: occurrence bulletins (with
-- the new financial rule of returns from the configured date), an expense contract, cattle
-- purchase orders; 4870 itself asks for purchase orders.
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, solicitar_boletim_ocorrencia, devolucao,
       contrato_despesa, exige_ordem_compra_animais)
VALUES (4876, 'Devolução com Boletim (XML 4.00)', 1, 1, 1, 0, 0),
       (4877, 'Despesa de Contrato (XML 4.00)', 1, 0, 0, 1, 0),
       (4878, 'Compra de Gado (XML 4.00)', 1, 0, 0, 0, 1)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
