-- The import screen's orders and divergences: two open approved orders of the demo supplier
-- Frigorífico Campos Gerais (9471) for company 1, 2026/4400 (document "OC-4400", direct) and
-- 2026/4401 ("OC-4401"), each of the material its NF-e brings (4210), nothing received yet; and one
-- divergence of today on the demo NF-e.
INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, previsao_entrega, valor_total,
       enviada, aprovado, codigo_empresa, codigo_fornecedor, direta)
VALUES (2026, 4400, 'OC-4400', TIMESTAMP '2026-12-01 00:00:00', TIMESTAMP '2026-12-15 00:00:00', 500.00, 1, 'S', 1, 9471, 1),
       (2026, 4401, 'OC-4401', TIMESTAMP '2026-12-05 00:00:00', TIMESTAMP '2027-01-10 00:00:00', 250.00, 1, 'S', 1, 9471, 0)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
       quantidade_recebida, aprovado, valor_unitario, valor_total, codigo_unidade_medida, tipo_aplicacao)
VALUES (4400, 2026, 4400, '4210', 100, 0, 1, 5.000000, 500.00, 'KG', 'E'),
       (4401, 2026, 4401, '4210', 50, 0, 1, 5.000000, 250.00, 'KG', NULL)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) VALUES
  ('101', 'Cancelamento de NF-e homologado'),
  ('217', 'NF-e não consta na base de dados da SEFAZ')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.divergencia_xml (id_divergencia_xml, codigo_empresa, data_importacao, usuario_importacao, chave_nfe,
       codigo_retorno_sefaz)
VALUES (4400, 1, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'VELMO_LOGIN', '41261211222333000181550010000295011000295010', '217')
ON CONFLICT DO NOTHING;
