-- Trip monitoring on Ravex for company 3: the service registered at the demo's REST peer on
-- 127.0.0.1:18950/ravex (scripts/run starts it; it answers the login of user "velmo-demo" and
-- plans two routes), and load 15601, billed five days ago with orders 15621 and 15622 and their
-- authorised NF-e 15641 and 15642 of series 9 (three items each), ready for "Envia" and "Cancela". Orders
-- 15623 to 15625 are on no load: the two planned routes link them.
INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (1560, 'Ravex', 'http://127.0.0.1:18950/ravex/', 'velmo-demo', 'senha-demo-ravex');
INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure)
SELECT 15600 + v.n, 1560, v.nome, v.sp FROM (VALUES
  (1, 'Authenticate', 'token'), (2, 'enviarGrupoReferencia', 'gruposReferencia'),
  (3, 'obterEstado', 'estados/:sigla/:pais'), (4, 'obterCidade', 'cidades/:estadoId/:nome'),
  (5, 'enviarPontoReferencia', 'pontosReferencia'), (6, 'enviarProdutos', 'produtos'), (7, 'enviarPedido', 'pedidos'),
  (8, 'enviarItensPedido', 'pedidos/:id_pedido/itens'), (9, 'enviarTipoVeiculo', 'tiposVeiculo'),
  (10, 'localizarTransportadora', 'transportadoras/'), (11, 'enviarVeiculo', 'veiculos'), (12, 'alterarVeiculoRavex', 'veiculos/'),
  (13, 'localizarViagemFaturadaIdentificador', 'viagens/identificador/'), (14, 'enviarViagemFaturada', 'viagens'),
  (15, 'localizarEntrega', 'viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido'),
  (16, 'enviarEntregas', 'viagens/:id_viagem_monitoramento/entregas'),
  (17, 'enviarNotasFiscais', 'viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas'),
  (18, 'enviarItensNotasFiscais', 'viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/:id_integracao_monitoramento_nota/itens'),
  (19, 'cancelarViagemFaturada', 'viagens/:id_viagem_monitoramento/cancelar'), (20, 'obterRotas', 'rotas?'),
  (21, 'obterItensRota', 'rotas/:id_rota/itens'), (22, 'cancelarRota', 'rotas/:roteiro_integracao_ravex/cancelar'),
  (23, 'cancelarPedido', 'rotas/:roteiro_integracao_ravex/pedidos/cancelar'), (24, 'alterarPontoReferencia', 'pontosReferencia/')
) v(n, nome, sp);

UPDATE velmo_ven.parametros SET layout_integracao = 'X', id_api_ravex = 1560, id_empresa_ravex = 'UN-DEMO',
       id_embarcador_ravex = 'EMB-DEMO', utiliza_monitoramento_viagem = 1
 WHERE codigo_empresa = 3;

-- The load's customers, 15601 and 15602 (copies of customers 1 and 2), known to Ravex as
-- reference points.
INSERT INTO velmo_fin.cliente
SELECT (jsonb_populate_record(c, jsonb_build_object('codigo_cliente', 15600 + c.codigo_cliente, 'id_integracao_ravex', 'PR-' || (15600 + c.codigo_cliente),
        'latitude', '-25.4284', 'longitude', '-49.2733'))).*
  FROM velmo_fin.cliente c WHERE c.codigo_cliente IN (1, 2);
UPDATE velmo_fro.tipo_frota SET capacidade_m3 = 48 WHERE capacidade_m3 IS NULL;

-- Load 15601: a copy of company 1's billed load 15 under company 3, five days ago.
INSERT INTO velmo_ven.romaneio
SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', 15601, 'codigo_empresa', 3, 'km_final', 412,
        'data', CAST(current_date - 5 + time '08:00' AS text), 'data_saida', CAST(current_date - 5 + time '08:00' AS text),
        'id_viagem_monitoramento', NULL, 'status_monitoramento', NULL))).*
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 15;

INSERT INTO velmo_ven.pedido
SELECT (jsonb_populate_record(p, jsonb_build_object('sequencial_pedido', 15497 + p.sequencial_pedido, 'numero_pedido', 15497 + p.sequencial_pedido,
        'codigo_empresa', 3, 'sequencial_romaneio', 15601, 'codigo_cliente', 15600 + p.codigo_cliente,
        'id_entrega_monitoramento', NULL, 'id_integracao_ravex', NULL))).*
  FROM velmo_ven.pedido p WHERE p.sequencial_pedido IN (124, 125);
INSERT INTO velmo_ven.item_pedido
SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_pedido', 1550000 + i.sequencial_item_pedido,
        'sequencial_pedido', 15497 + i.sequencial_pedido, 'id_integracao_ravex', NULL))).*
  FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido IN (124, 125);

INSERT INTO velmo_nfe.nota_fiscal
SELECT (jsonb_populate_record(n, jsonb_build_object('id_nota_fiscal', 15517 + n.id_nota_fiscal, 'codigo_empresa', 3, 'situacao', 'A',
        'numero_documento', 15517 + n.id_nota_fiscal, 'serie', '9', 'chave_acesso', NULL))).*
  FROM velmo_nfe.nota_fiscal n WHERE n.id_nota_fiscal IN (SELECT id_nota_fiscal FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 15);
INSERT INTO velmo_mat.nota_saida
SELECT (jsonb_populate_record(s, jsonb_build_object('sequencial_nota_saida', 14517 + s.sequencial_nota_saida, 'codigo_empresa', 3,
        'nota_saida', 14517 + s.sequencial_nota_saida, 'serie', '9', 'sequencial_romaneio', 15601, 'sequencial_pedido', 15497 + s.sequencial_pedido,
        'id_nota_fiscal', 15517 + s.id_nota_fiscal, 'codigo_cliente', 15600 + s.codigo_cliente, 'id_integracao_monitoramento', NULL))).*
  FROM velmo_mat.nota_saida s WHERE s.sequencial_romaneio = 15;
INSERT INTO velmo_ven.item_saida_produto
SELECT (jsonb_populate_record(i, jsonb_build_object('id_item_saida_produto', 1560000 + i.id_item_saida_produto,
        'sequencial_nota_saida', 14517 + i.sequencial_nota_saida, 'sequencial_item_pedido', NULL, 'id_integracao_monitoramento', NULL))).*
  FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida IN (SELECT sequencial_nota_saida FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 15);

-- Orders 15623 to 15625 of customer 15601, on no load and pending, for the routes the demo's peer plans.
INSERT INTO velmo_ven.pedido
SELECT (jsonb_populate_record(p, jsonb_build_object('sequencial_pedido', 15623 + o.n, 'numero_pedido', 15623 + o.n, 'codigo_empresa', 3,
        'sequencial_romaneio', NULL, 'situacao', 'P', 'expedido', 0, 'codigo_cliente', 15601, 'id_entrega_monitoramento', NULL,
        'id_integracao_ravex', NULL))).*
  FROM velmo_ven.pedido p CROSS JOIN generate_series(0, 2) o(n) WHERE p.sequencial_pedido = 124;
