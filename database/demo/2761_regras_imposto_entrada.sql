-- Automatic entry-tax rules of the purchase category 2701, from suppliers of PR to company 1
-- (PR): a general rule of each tax and one for the fiscal classification 1 (or the demo
-- supplier's entity), so the more specific one is seen to win.
INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino,
       natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial, codigo_natureza_operacao,
       codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms, credita_icms_st, credita_diferencial_aliquota,
       difal_forma_calculo, usuario_criacao, data_criacao)
VALUES (2761, 2701, 'PR', 'PR', NULL, NULL, NULL, DATE '2026-01-01', 1.102, '000', 12, 0, 1, 0, 0, 'U', 'DEMO', velmo.sysdate()),
       (2762, 2701, 'PR', 'PR', NULL, NULL, 1, DATE '2026-01-01', 1.102, '020', 12, 33.33, 1, 0, 0, 'U', 'DEMO', velmo.sysdate())
ON CONFLICT (id_parametro_imp_ent_icms) DO NOTHING;
INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
       id_classificacao_fiscal, data_inicial, codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao)
VALUES (2761, 2701, NULL, NULL, DATE '2026-01-01', '03', 0, 0, 0, 'DEMO', velmo.sysdate()),
       (2762, 2701, 2501, 1, DATE '2026-01-01', '00', 5, 1, 0, 'DEMO', velmo.sysdate())
ON CONFLICT (id_parametro_imp_ent_ipi) DO NOTHING;
INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
       enquadramento_estabelecimento, id_entidade, id_classificacao_fiscal, data_inicial, codigo_base_credito, codigo_tipo_credito,
       codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, credita_pis, credita_cofins, usuario_criacao,
       data_criacao)
VALUES (2761, 2701, NULL, NULL, NULL, DATE '2026-01-01', '01', '101', '70', 0, 0, 0, 0, 0, 'DEMO', velmo.sysdate()),
       (2762, 2701, NULL, NULL, 1, DATE '2026-01-01', '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'DEMO', velmo.sysdate())
ON CONFLICT (id_parametro_imp_ent_piscofins) DO NOTHING;
