-- Note 4030 of company 1 from supplier 4030, who holds a court order keeping ICMS out of the
-- PIS/COFINS bases: a fillet of R$ 1.000,00 at 18 % ICMS (R$ 180,00 highlighted) whose PIS/COFINS
-- bases are 1.000,00 - 180,00 = 820,00, the company deducting the ICMS from both. The purchase
-- CFOP 1102 credits PIS at 1,65 % and COFINS at 7,6 % by its observation rates (rows of any tax type).
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, uf)
VALUES (4030, 4030, 'Laticínios Vale do Sol Ltda', 'Vale do Sol', 1, 'PR') ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, liminar_excluir_icms_base_pis)
VALUES (4030, 4030, 'Laticínios Vale do Sol Ltda', 'J', '40300001000176', 1) ON CONFLICT (codigo_fornecedor) DO NOTHING;
UPDATE velmo_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 1, deduz_fecp_base_pis = 0, deduz_fecp_base_cofins = 0
 WHERE codigo_empresa = 1 AND deduz_icms_pis IS NULL;
INSERT INTO velmo_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao,
       codigo_empresa, observacao, aliquota)
VALUES (4030, 1102, 3, 2, NULL, 'Alíquota de crédito do PIS: 1,65 %', 1.65),
       (4031, 1102, 4, 2, NULL, 'Alíquota de crédito da COFINS: 7,6 %', 7.6)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (4030, 1, 4030, '1', 'NF', DATE '2025-12-19', DATE '2025-12-20', 4030, 2701, 'A', 'M', 2501, 1, '55', 1000.00, 0, 0, 0,
        1000.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao, aliquota_icms, base_icms,
       valor_icms, valor_icms_destacado_nfe, motredadrem, situacao_ipi, situacao_pis, situacao_cofins, percentual_pis,
       percentual_cofins, base_pis, base_cofins, valor_pis, valor_cofins, credita_pis, credita_cofins, aliquota_pis, aliquota_cofins)
VALUES (40301, 4030, '25001', 2501, 25.000, 25.0000, 25.0000, 'KG', 40.0000000, 40.0000000, 1000.00, 1000.00, 1102, '000', 'C',
        18, 1000.00, 180.00, 180.00, 9, '03', '50', '50', 1.65, 7.6, 820.00, 820.00, 13.53, 62.32, 1, 1, 1.65, 7.6)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
UPDATE velmo_mat.item_entrada i SET codigo_base_credito = b.codigo_base_credito, codigo_tipo_credito = t.codigo_tipo_credito
  FROM (SELECT min(codigo_base_credito) AS codigo_base_credito FROM velmo_fis.base_credito_cfop WHERE codigo_natureza_operacao = 1102) b,
       (SELECT min(codigo_tipo_credito) AS codigo_tipo_credito FROM velmo_fis.tipo_credito_cfop WHERE codigo_natureza_operacao = 1102) t
 WHERE i.sequencial_item_entrada = 40301;
