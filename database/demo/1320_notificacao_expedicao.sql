-- The expedition e-mail of the demo's load 9331 (company 3): the notification process 7 with
-- its sender, the company's text of the e-mail, a "P" layout of four fields chosen by the
-- customer 9331 with a billing address, and the boxes the reader recorded for the load's items.
INSERT INTO velmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (7, 'Arquivo de expedição', 'expedicao@frigorificodemo.com.br') ON CONFLICT DO NOTHING;
INSERT INTO velmo.auto_texto (id_auto_texto, descricao, assunto, mensagem, id_processo_notificacao)
VALUES (1320, 'Arquivo da expedição', 'Expedição do pedido <NUMERO_PEDIDO>',
        'Segue o arquivo da expedição do pedido <NUMERO_PEDIDO>.', 7) ON CONFLICT DO NOTHING;
UPDATE velmo_ven.parametros SET id_auto_texto_exped_fat_email = 1320 WHERE codigo_empresa = 3;

INSERT INTO velmo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato, ativo, expedicao)
VALUES (1320, 'Expedição por caixa (;)', 'P', 1, 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem)
VALUES (1320, 'NUMERO_NOTA', '999999999', 1), (1320, 'NUMERO_CAIXA', 'XXXXXXXXXX', 2),
       (1320, 'DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 3), (1320, 'PESO_LIQUIDO', '99990,000', 4);
UPDATE velmo_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 1320 WHERE codigo_cliente = 9331;
INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('velmo_ven.sq_entidade_email'), 9331, 'FA', 'faturamento@emporiodascarnes.com.br'
 WHERE EXISTS (SELECT 1 FROM velmo_ven.entidade WHERE id_entidade = 9331)
   AND NOT EXISTS (SELECT 1 FROM velmo_ven.entidade_email WHERE id_entidade = 9331 AND tipo_mail = 'FA');

INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso, data_producao)
SELECT 13200000 + CAST(ip.sequencial_item_pedido AS bigint) * 10 + n, ip.sequencial_item_pedido,
       'CX' || CAST(ip.sequencial_item_pedido AS varchar) || n, 12.345 + n, timestamp '2026-12-18 06:30:00'
  FROM velmo_ven.item_pedido ip JOIN velmo_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido
 CROSS JOIN generate_series(1, 2) n
 WHERE p.sequencial_romaneio = 9331
   AND NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido);
