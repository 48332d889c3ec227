-- The card checkout of the main job: the service of the card-paid order 24662 (key 4662) at the
-- demo's REST fake (127.0.0.1:18950, under "/cielo"; scripts/run starts it), every resource
-- registered, and the order's link one the fake knows (its id carries the order's number and
-- price), so the order's payment is read, captured or voided there and its history grows.
UPDATE velmo_mat.integracao_api SET url = 'http://127.0.0.1:18950/cielo', senha = 'demo-checkout', token = NULL, validade_token = NULL
 WHERE id_integracao_api = 4661;
INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure)
SELECT 4661 + n, 4661, r, c
  FROM (VALUES (1, 'Token', 'oauth/token'), (2, 'CriarLinkPagamento', 'links'), (3, 'AtualizarLinkPagamento', 'links'),
               (4, 'ConsultarLinkPagamento', 'links'), (5, 'ExcluirLinkPagamento', 'links'), (6, 'ConsultarPagamentoIDLink', 'links'),
               (7, 'ConsultarPagamentoCheckoutOrderNumber', 'orders'), (8, 'CapturarTransacao', 'orders'),
               (9, 'CancelarTransacao', 'orders')) v(n, r, c)
 WHERE EXISTS (SELECT 1 FROM velmo_mat.integracao_api WHERE id_integracao_api = 4661);
UPDATE velmo_ven.pedido
   SET id_link = 'lk-24662-' || CAST(CAST(velmo_ven.pkg_pedido__busca_valor_pre_autorizacao(4662) * 100 AS bigint) AS varchar)
 WHERE sequencial_pedido = 4662;
UPDATE velmo_ven.pedido SET url_link = 'http://127.0.0.1:18950/cielo/pagar/' || id_link WHERE sequencial_pedido = 4662;
UPDATE velmo_ven.historico_transacao_cartao h SET link_preautorizacao = p.url_link
  FROM velmo_ven.pedido p WHERE p.sequencial_pedido = h.sequencial_pedido AND h.sequencial_pedido = 4662 AND h.operacao = 'A';
UPDATE velmo.notificacao n SET texto = 'Pedido ' || p.numero_pedido || ': ' || p.url_link
  FROM velmo_ven.pedido p WHERE p.sequencial_pedido = n.sequencial_pedido AND n.sequencial_pedido = 4662 AND n.tipo = 'LINK_PAGAMENTO';
