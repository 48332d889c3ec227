-- The purchase notes of company 1 as the note screen shows them: the open note 2501's items carry
-- the operation nature 1102 with ICMS at 12% (the packaging without ICMS) and PIS and COFINS on
-- the tenderloin, so its taxes tab generates its tax lines; its items are apportioned to the
-- commitment 2660 (cost objects 2660 and none), from which the financial tab generates its cost
-- lines, the company's notes being in the cost system since 2020; the company's energy-bill
-- defaults fill the energy tab of the open electricity bill 2661 (model "06", number 11).
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome)
VALUES (1102, 'E', 'Compra para comercialização', 'COMPRA PARA COMERCIALIZAÇÃO')
ON CONFLICT (codigo_natureza_operacao, tipo_natureza) DO NOTHING;
UPDATE velmo_mat.item_entrada SET codigo_natureza_operacao = 1102 WHERE sequencial_nota_entrada IN (2501, 2502);
UPDATE velmo_mat.item_entrada
   SET base_icms = valor_total, aliquota_icms = 12, valor_icms = round(valor_total * 0.12, 2)
 WHERE sequencial_item_entrada IN (25011, 25012, 25021);
UPDATE velmo_mat.item_entrada
   SET base_pis = 60.00, percentual_pis = 1.65, valor_pis = 0.99, base_cofins = 60.00, percentual_cofins = 7.60, valor_cofins = 4.56
 WHERE sequencial_item_entrada = 25011;

INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES (2660, 'Mercadorias para Revenda') ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (2660, 'Câmara Fria') ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor)
VALUES (26601, 2501, '25001', 2501, 2660, 2660, 60.00),
       (26602, 2501, '25002', 2501, 2660, 2660, 32.00),
       (26603, 2501, '25003', 2501, 2660, NULL, 8.00);
UPDATE velmo.config_velmo SET data_sistema_custo_ne = TIMESTAMP '2020-01-01 00:00:00';

INSERT INTO velmo_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao, ressarcimento_automatico)
VALUES (1, 3, 5, 'N')
ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_tipo_ligacao = 3, codigo_grupo_tensao = 5, ressarcimento_automatico = 'N';

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (2661, 1, 11, '1', 'NFE', date_trunc('day', velmo.sysdate()) - interval '4 day',
        date_trunc('day', velmo.sysdate()) - interval '3 day', 2501, 2501, 'A', 'M', 2501, 1, '06', 250.00, 0, 0, 0, 250.00, 0, 0,
        'C', 'N', 0, 0, 'NE');
