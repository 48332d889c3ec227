-- The payment supplier on the demo's load 9331 (company 3): its customer's credit is analysed
-- by the supplier, which bills FS-DA notes still in processing, and each of the load's orders
-- carries the supplier's transaction, so a send of the load writes the supplier's lines.
INSERT INTO velmo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda)
VALUES (9331, 'Supplier Pay', 1) ON CONFLICT DO NOTHING;
UPDATE velmo_fin.cliente SET forma_analise_credito = 2, id_tipo_analise_credito = 9331 WHERE codigo_cliente = 9331;
UPDATE velmo_ven.pedido SET supplier_codigo_transacao = 'SP-' || CAST(numero_pedido AS varchar)
 WHERE sequencial_pedido IN (9331, 9332, 9333);
INSERT INTO velmo_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto)
SELECT 3, 0 WHERE EXISTS (SELECT 1 FROM velmo_fis.empresa WHERE codigo_empresa = 3) ON CONFLICT DO NOTHING;

-- The document-server panel's company 2 (messenger "M"): the customer of its load 9681 is the
-- supplier's as well, with the "P" expedition layout 1320 and a billing address, its orders'
-- items carry the boxes the reader recorded, and the company has the expedition e-mail's text.
INSERT INTO velmo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda)
VALUES (9681, 'Supplier Pay', 0) ON CONFLICT DO NOTHING;
UPDATE velmo_fin.cliente SET forma_analise_credito = 2, id_tipo_analise_credito = 9681, enviar_arquivo_expedicao_email = 1,
       id_layout_arquivo_exp_rec = 1320
 WHERE codigo_cliente = 9681;
UPDATE velmo_ven.pedido SET supplier_codigo_transacao = 'SP-' || CAST(numero_pedido AS varchar)
 WHERE sequencial_pedido BETWEEN 9681 AND 9684;
UPDATE velmo_ven.parametros SET id_auto_texto_exped_fat_email = 1320 WHERE codigo_empresa = 2;
INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('velmo_ven.sq_entidade_email'), 96810, 'FA', 'compras@emporioserraazul.com.br'
 WHERE EXISTS (SELECT 1 FROM velmo_ven.entidade WHERE id_entidade = 96810)
   AND NOT EXISTS (SELECT 1 FROM velmo_ven.entidade_email WHERE id_entidade = 96810 AND tipo_mail = 'FA');
CREATE TEMP TABLE demo_sp_item ON COMMIT DROP AS
SELECT i.*, n.novo FROM velmo_ven.item_pedido i
  JOIN (VALUES (115, 9681), (116, 9682)) n(origem, novo) ON i.sequencial_pedido = n.origem
 WHERE EXISTS (SELECT 1 FROM velmo_ven.pedido p WHERE p.sequencial_pedido = n.novo);
UPDATE demo_sp_item SET sequencial_item_pedido = 968000 + (novo - 9681) * 100 + CAST(sequencial_item_pedido AS bigint) % 100,
       sequencial_pedido = novo;
ALTER TABLE demo_sp_item DROP COLUMN novo;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_sp_item ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso, data_producao)
SELECT 18600000 + CAST(ip.sequencial_item_pedido AS bigint) * 10 + n, ip.sequencial_item_pedido,
       'SA' || CAST(ip.sequencial_item_pedido AS varchar) || n, 10.5 + n, timestamp '2026-12-18 07:00:00'
  FROM velmo_ven.item_pedido ip CROSS JOIN generate_series(1, 2) n
 WHERE ip.sequencial_pedido IN (9681, 9682)
   AND NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido);
