-- The third-generation import screen's distribution from orders: the demo supplier 9471's direct
-- orders 2026/5325 ("OC-5325", 12 kg) and 2026/5326 ("OC-5326", 8 kg) buy the demo NF-e's
-- PICANHA RESFRIADA (4872) for direct application, charged to the staff canteen (account 5325
-- "REFEITÓRIO", cost object 5325 "Refeitório Industrial", 240,00) and to the sales tasting
-- (account 5326 "DEGUSTAÇÃO COMERCIAL", cost object 5326 "Comercial", 160,00): linked to the
-- note, its item of 400,00 is spread 240,00 / 160,00.
INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
VALUES (5325, 1, 5325, 'REFEITÓRIO'), (5326, 1, 5326, 'DEGUSTAÇÃO COMERCIAL')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil)
VALUES (5325, 'REFEITÓRIO', 5325), (5326, 'DEGUSTAÇÃO COMERCIAL', 5326)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (5325, 'Refeitório Industrial'), (5326, 'Comercial')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, previsao_entrega, valor_total,
       enviada, aprovado, codigo_empresa, codigo_fornecedor, direta)
VALUES (2026, 5325, 'OC-5325', TIMESTAMP '2026-12-02 00:00:00', TIMESTAMP '2026-12-16 00:00:00', 240.00, 1, 'S', 1, 9471, 1),
       (2026, 5326, 'OC-5326', TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2026-12-16 00:00:00', 160.00, 1, 'S', 1, 9471, 1)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
       quantidade_recebida, aprovado, valor_unitario, valor_total, codigo_unidade_medida, tipo_aplicacao)
VALUES (5325, 2026, 5325, '4872', 12, 0, 1, 20.000000, 240.00, 'KG', 'A'),
       (5326, 2026, 5326, '4872', 8, 0, 1, 20.000000, 160.00, 'KG', 'A')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, codigo_objeto_custo, valor)
VALUES (5325, 5325, 5325, 5325, 240.00), (5326, 5326, 5326, 5326, 160.00)
ON CONFLICT DO NOTHING;
