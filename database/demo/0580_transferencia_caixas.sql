-- Boxes to move between orders: order 5801 of the plant, shipped by label reader (four boxes of
-- Alcatra, two of Picanha, with their inspection-service number), and order 5802 waiting to be
-- billed with the same products; both approved on an old load of their own.
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, expedido)
VALUES (5801, 1, TIMESTAMP '2020-01-10 08:00:00', 'A', 0);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
       situacao, sequencial_romaneio, data_emissao)
VALUES (5801, 25801, 1, 1, 1, 'A', 5801, TIMESTAMP '2020-01-08 00:00:00'),
       (5802, 25802, 1, 2, 1, 'A', 5801, TIMESTAMP '2020-01-09 00:00:00');
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, modo_embarque)
VALUES (58011, 5801, 1, 4, 'L'), (58012, 5801, 2, 2, 'L'), (58021, 5802, 1, 4, NULL), (58022, 5802, 2, 2, NULL);
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, peso,
       peso_embalagem, quantidade, data_producao, liberado)
SELECT 580100 + k, CASE WHEN k <= 4 THEN 58011 ELSE 58012 END, '5801000' || k, CASE WHEN k <= 4 THEN 1 ELSE 2 END,
       18.5 + k, 0.4, 1, TIMESTAMP '2020-01-07 00:00:00', 1
  FROM generate_series(1, 6) k;
INSERT INTO velmo_pcp.item_tabela_pcp (id_item_tabela_pcp, sif) VALUES (5801, '1234');
INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, id_item_tabela_pcp)
SELECT 580100 + k, '5801000' || k, '1234', 5801 FROM generate_series(1, 6) k;
