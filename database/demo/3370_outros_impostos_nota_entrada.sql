-- The other taxes of purchase notes: income-tax withholding (IRRF, retention code 1708 at the fixed
-- rate of 1.5 %), INSS and ISS withheld at source, all usable on Brazilian companies' entry notes
-- (the withheld ISS only on expense contracts, category 2705). The categories 3370 "Compra com
-- Retenções" and 3371 "Frete com Retenções" (copies of 2701 and 2702 that post to a debit account,
-- so their notes show "Outros Impostos"). Note 3370 of company 1 (number 3370, supplier 2501,
-- category 3370, total 1.000,00): two items of CFOP 1102 with ICMS at 12 %, whose lines the items
-- give, a manual ICMS "Isentas" line and the IRRF withheld on its total.
INSERT INTO velmo_mat.categoria_nota_entrada
SELECT (jsonb_populate_record(c, jsonb_build_object('id_categoria_nota_entrada', n.id, 'descricao', n.descricao, 'conta_debito', 1))).*
  FROM velmo_mat.categoria_nota_entrada c
  JOIN (VALUES (2701, 3370, 'Compra com Retenções'), (2702, 3371, 'Frete com Retenções')) n(origem, id, descricao)
    ON n.origem = c.id_categoria_nota_entrada
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
INSERT INTO velmo_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, incluir_dirf, tipo_aliquota_imp_retencao,
       aliquota_fixa_imp_retencao, permitir_todas_categorias, base_calculo_cumulativa)
VALUES (12, 'IRRF', 1, 1, 1, 'F', 1.5000, 1, 0),
       (13, 'INSS Retido', 1, 1, 0, NULL, NULL, 1, 0),
       (14, 'ISS Retido', 1, 1, 0, NULL, NULL, 0, 0)
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;
INSERT INTO velmo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
SELECT p.id_pais, t.codigo FROM velmo_fis.pais p, (VALUES (12), (13), (14)) t(codigo) WHERE p.codigo_pais = 55
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, id_categoria_nota_entrada) VALUES (14, 2705)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao)
VALUES (3370, 1708, 'Remuneração de serviços profissionais prestados por pessoa jurídica'),
       (3371, 5952, 'Retenção de CSLL, COFINS e PIS/PASEP sobre serviços')
ON CONFLICT (id_tipo_retencao_irrf) DO NOTHING;
INSERT INTO velmo_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (12, 3370)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES
  (3370, 1, 3370, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '3 day', date_trunc('day', velmo.sysdate()) - interval '2 day',
   2501, 3370, 'A', 'M', 2501, 1, '55', 1000.00, 0, 0, 0, 1000.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, base_icms, aliquota_icms,
       valor_icms, reducao_base_icms, situacao_pis, situacao_cofins, utilizacao)
VALUES
  (33701, 3370, '25001', 2501, 15.000, 15.000, 15.000, 'KG', 40.0000000, 40.0000000, 600.00, 600.00, 1102, '000', 600.00, 12.0000, 72.00, 0, '70', '70', 'C'),
  (33702, 3370, '25002', 2501, 12.500, 12.500, 12.500, 'KG', 32.0000000, 32.0000000, 400.00, 400.00, 1102, '000', 400.00, 12.0000, 48.00, 0, '70', '70', 'C')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
CALL velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(3370);
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, observacoes, reducao_base_icms, origem, destacado,
       id_tipo_retencao_irrf, liberado_imposto_creditado)
VALUES (3370, 3370, 1, 2, 1102, 150.00, 0, 0, 'Bonificação isenta', 0, 'M', NULL, NULL, 0),
       (3371, 3370, 12, 1, 1102, 1000.00, 1.5000, 15.00, NULL, NULL, 'M', 0, 3370, 0)
ON CONFLICT (id_tributacao_entrada) DO NOTHING;
