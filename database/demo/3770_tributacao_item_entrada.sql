-- Note 3770 of company 1 from supplier 2501 (both in PR) with a diesel purchase taxed single-phase
-- with retention (CST 015: 1,000 litres, blend 14 %, ad rem R$ 1,12 on both legs) and a fillet
-- under CST 000 at 18 %, so the item screen shows the single-phase page and the ordinary one. The
-- diesel's PIS/COFINS CST 50 takes the regime's default rates.
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd, descricao) VALUES
  ('37701', 'L', '04', 'OLEO DIESEL S10')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_material, codigo_produto_anp,
       indice_mistura)
VALUES (3770, 3770, 'Óleo Diesel S10', 'L', '37701', '820101034', 14)
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO velmo_fis.combustiveis_trib_monofasic (id_combustivel_trib_monofasic, codigo_produto_anp, adrem_icms, indice_mistura)
VALUES (3770, '820101034', 1.1200, 14)
ON CONFLICT (id_combustivel_trib_monofasic) DO NOTHING;
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES ('37701', 2501, 1) ON CONFLICT DO NOTHING;
UPDATE velmo_fis.situacao_tributaria_pis_cofins SET aliq_pis_nao_cumulativo = 1.65, aliq_pis_cumulativo = 0.65,
       aliq_cofins_nao_cumulativo = 7.6, aliq_cofins_cumulativo = 3
 WHERE codigo_situacao_pis_cofins = '50' AND aliq_pis_nao_cumulativo IS NULL;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (3770, 1, 3770, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
        2501, 2701, 'A', 'M', 2501, 1, '55', 6100.00, 0, 0, 0, 6100.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
-- Base 1000 - 1000 x 14 % = 860 l, ICMS 860 x 1,12 = 963,20; retained 14 % x 860 / 86 % = 140 l,
-- 140 x 1,12 = 156,80.
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao, aliquota_icms, base_icms,
       valor_icms, percentual_indice_mistura, adremicmsreten, qbcmonoreten, vicmsmonoreten, motredadrem, codigo_produto_anp,
       situacao_ipi, situacao_pis, situacao_cofins, percentual_pis, percentual_cofins, base_pis, base_cofins, valor_pis, valor_cofins,
       codigo_base_credito, codigo_tipo_credito)
VALUES
  (37701, 3770, '37701', 2501, 1000.000, 1000.0000, 1000.0000, 'L', 6.0000000, 6.0000000, 6000.00, 6000.00, 1102, '015', 'C',
   1.1200, 860.00, 963.20, 14, 1.1200, 140.00, 156.80, 9, '820101034', '03', '50', '50', 1.65, 7.6, 6000, 6000, 99.00, 456.00,
   NULL, NULL),
  (37702, 3770, '25001', 2501, 2.500, 2.5000, 2.5000, 'KG', 40.0000000, 40.0000000, 100.00, 100.00, 1102, '000', 'C',
   18, 100.00, 18.00, 0, 0, 0, 0, 9, NULL, '03', '70', '70', 0, 0, 0, 0, 0, 0, NULL, NULL)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
UPDATE velmo_mat.item_entrada i SET codigo_base_credito = b.codigo_base_credito, codigo_tipo_credito = t.codigo_tipo_credito
  FROM (SELECT min(codigo_base_credito) AS codigo_base_credito FROM velmo_fis.base_credito_cfop WHERE codigo_natureza_operacao = 1102) b,
       (SELECT min(codigo_tipo_credito) AS codigo_tipo_credito FROM velmo_fis.tipo_credito_cfop WHERE codigo_natureza_operacao = 1102) t
 WHERE i.sequencial_item_entrada IN (37701, 37702);
-- The interstate purchase CFOP takes its credits too, so the state rules speak first.
INSERT INTO velmo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('01', 2102) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('101', 2102)
ON CONFLICT DO NOTHING;
