-- Closing and the card link in the main job: order 24521's twin 24661, closed and awaiting
-- approval, and order 24662 paid by card through the checkout, closed with its link issued, its
-- pre-authorisation in the history and its customer's notification queued. The checkout's
-- registry row has no resource enabled, so the main job never calls out.
INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES (4661, 'Cielo Checkout', 'https://cieloecommerce.cielo.com.br/api/public/v1', 'loja-demo');
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api)
VALUES (4661, 'Cartão de Crédito (link)', 'CT', 1, 4661);
INSERT INTO velmo_ven.motivo_autorizacao_pagamento (codigo_resposta, significado) VALUES ('00', 'Transação autorizada'), ('51', 'Saldo insuficiente');
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega,
       despesa_adicional, data_emissao, data_entrega, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento,
       situacao_producao, revalidar_pedido, id_link, url_link, cartao_situacao)
SELECT 4520 + k, 24520 + k, p.codigo_empresa, p.codigo_cliente, p.codigo_representante, p.sequencial_categoria_pedido,
       CASE WHEN k = 142 THEN 4661 ELSE p.id_especie_cobranca END, p.sequencial_regiao_venda, 'E', 0, 1, 0, 0, p.data_emissao,
       p.data_entrega, p.codigo_modalidade_frete, p.sequencial_tabela_preco, p.sequencial_condicao_pagamento, 'ES', 0,
       CASE WHEN k = 142 THEN 'lk-24662' END, CASE WHEN k = 142 THEN 'https://cielo.example/lk-24662' END,
       CASE WHEN k = 142 THEN 'P' END
  FROM velmo_ven.pedido p, (VALUES (141), (142)) v(k) WHERE p.sequencial_pedido = 4521;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade,
       quantidade_original, valor_unitario, modo_embarque, expedido, desconto, comissao)
SELECT 466000 + (o.sequencial_pedido - 4660) * 10 + i.sequencial_produto, o.sequencial_pedido, i.sequencial_produto, i.tipo_unidade_medida,
       i.quantidade, i.quantidade_original, i.valor_unitario, i.modo_embarque, 0, 0, i.comissao
  FROM velmo_ven.item_pedido i, velmo_ven.pedido o
 WHERE i.sequencial_pedido = 4521 AND COALESCE(i.rotulo, ' ') <> 'CANCELADO' AND o.sequencial_pedido IN (4661, 4662);
INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, vigencia_autorizacao, valor, status,
       link_preautorizacao)
SELECT 4662, 'A', velmo.sysdate(), velmo.sysdate(), velmo.sysdate() + interval '360 hours',
       velmo_ven.pkg_pedido__busca_valor_pre_autorizacao(4662), 1, 'https://cielo.example/lk-24662'
 WHERE EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 4662);
SELECT velmo_ven.pkg_pedido__inserir_notificacao_link_pgto(4662) WHERE EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 4662);
