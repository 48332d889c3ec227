-- The reclassification webhook in the main job: the webhook server is the demo's REST peer on
-- 127.0.0.1:18950 (scripts/run starts it), and load 9950 (orders 8951 to 8953), three days ago,
-- a twin of load 1 ready to bill, has items drawn from the stock accounts of products whose
-- material has an EFD item type, with boxes of other products: billing it posts the
-- reclassification and writes the integration log.
INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url) VALUES (9950, 'QuorvaneWebhooks', 'http://127.0.0.1:18950');
INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure)
VALUES (9950, 9950, 'Reclassificacao', 'Reclassificacao');

INSERT INTO velmo_fis.tipo_item_efd (codigo_tipo_item_efd, descricao) VALUES ('04', 'Produto Acabado')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd, descricao)
VALUES ('MR9950', 'KG', '04', 'Carne bovina desossada');
-- The products the boxes become: twins of products 1 and 7 under the material above.
INSERT INTO velmo_ven.produto
SELECT (jsonb_populate_record(CAST(NULL AS velmo_ven.produto),
        to_jsonb(p) || jsonb_build_object('sequencial_produto', 99500 + p.sequencial_produto,
                                          'codigo_produto', 99500 + p.sequencial_produto, 'codigo_material', 'MR9950'))).*
  FROM velmo_ven.produto p WHERE p.sequencial_produto IN (1, 7);
INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa)
VALUES (99501, 99501, 1), (99507, 99507, 1);

INSERT INTO velmo_ven.romaneio
SELECT (jsonb_populate_record(CAST(NULL AS velmo_ven.romaneio),
        to_jsonb(r) || jsonb_build_object('sequencial_romaneio', 9950, 'data', r.data - interval '3 days',
                                          'data_saida', r.data_saida - interval '3 days'))).*
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 1;
INSERT INTO velmo_ven.pedido
SELECT (jsonb_populate_record(CAST(NULL AS velmo_ven.pedido),
        to_jsonb(p) || jsonb_build_object('sequencial_pedido', 8850 + p.sequencial_pedido, 'numero_pedido', 28850 + p.sequencial_pedido,
                                          'sequencial_romaneio', 9950, 'data_emissao', p.data_emissao - interval '3 days',
                                          'data_entrega', p.data_entrega - interval '3 days',
                                          'data_inclusao_romaneio', p.data_inclusao_romaneio - interval '3 days'))).*
  FROM velmo_ven.pedido p WHERE p.sequencial_romaneio = 1;
INSERT INTO velmo_ven.item_pedido
SELECT (jsonb_populate_record(CAST(NULL AS velmo_ven.item_pedido),
        to_jsonb(i) || jsonb_build_object('sequencial_item_pedido', 990000 + i.sequencial_item_pedido,
                                          'sequencial_pedido', 8850 + i.sequencial_pedido,
                                          'seq_conta_corrente_entrada', CASE i.sequencial_item_pedido WHEN 1011 THEN 99501
                                                                                                      WHEN 1021 THEN 99507 END))).*
  FROM velmo_ven.item_pedido i JOIN velmo_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
 WHERE p.sequencial_romaneio = 1;
-- Two boxes of product 1002 and one of 1003 leave as 99501 and 99507; one box is of 99501 itself.
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado)
VALUES (99501, 991011, 2, 10.500, 1), (99502, 991011, 2, 12.250, 1), (99503, 991011, 99501, 3.000, 1), (99504, 991021, 3, 7.000, 1);
