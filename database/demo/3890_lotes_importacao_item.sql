-- Note 3890 of company 1 from supplier 2501: 24 boxes of seasoning, a lot-controlled material
-- with a single sales product and no lot yet, so the item screen's "Lote Validade" page shows the
-- lot the database proposes for it.
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd, descricao, utiliza_lote_validade) VALUES
  ('38901', 'UN', '04', 'TEMPERO PARA CARNES 500 G', 'S')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_material) VALUES
  (3890, 3890, 'Tempero para Carnes 500 g', 'UN', '38901')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES ('38901', 2501, 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (3890, 1, 3890, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
        2501, 2701, 'A', 'M', 2501, 1, '55', 216.00, 0, 0, 0, 216.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao, utiliza_lote_validade,
       situacao_ipi, situacao_pis, situacao_cofins)
VALUES (38901, 3890, '38901', 2501, 24.000, 24.0000, 24.0000, 'UN', 9.0000000, 9.0000000, 216.00, 216.00, 1102, '090', 'C', 'S',
        '03', '70', '70')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
