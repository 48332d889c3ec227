-- The stock of the plant's cold rooms for the reservations of order 24521's item in units (12 of
-- product 5): two rooms for sale and a blocked one, closed pallets with boxes produced days ago,
-- one pallet and two boxes already held by the item; and a FIFO campaign of product 5 for the
-- order's representative and table. The clerk sees the criteria tab.
UPDATE velmo_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE codigo_funcionario = 4300;

INSERT INTO velmo_mat.camara (id_camara, codigo_camara, descricao, nao_disponivel_venda) VALUES
  (4821, 'CF01', 'Câmara Fria 01', 0), (4822, 'CF02', 'Câmara Fria 02', 0), (4823, 'BLQ', 'Câmara de Bloqueio', 1);
INSERT INTO velmo_mat.endereco_almoxarifado (id_endereco_almoxarifado, descricao, id_camara, codigo_almoxarifado)
SELECT 4820 + k, 'Rua ' || chr(64 + k) || '-0' || k, 4820 + CASE WHEN k > 3 THEN 3 ELSE (k + 1) / 2 END, 4521
  FROM generate_series(1, 4) k
 WHERE EXISTS (SELECT 1 FROM velmo_mat.almoxarifado WHERE codigo_almoxarifado = 4521);
INSERT INTO velmo_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado)
SELECT 48200 + k, CASE WHEN k = 5 THEN 'I' ELSE 'C' END, 4820 + CASE WHEN k = 6 THEN 4 ELSE (k + 1) / 2 END
  FROM generate_series(1, 6) k
 WHERE EXISTS (SELECT 1 FROM velmo_mat.endereco_almoxarifado WHERE id_endereco_almoxarifado = 4821);
INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada, numero_caixa, id_pallet, sequencial_produto, quantidade, data_producao, data_validade)
SELECT 482000 + p * 10 + b, lpad(CAST(482000 + p * 10 + b AS text), 9, '0'), 48200 + p, 5, 12.5,
       date_trunc('day', velmo.sysdate()) - (10 - p) * interval '1 day' + interval '6 hours',
       date_trunc('day', velmo.sysdate()) + (80 + p) * interval '1 day'
  FROM generate_series(1, 6) p, generate_series(1, 4) b
 WHERE EXISTS (SELECT 1 FROM velmo_pcp.pallet WHERE id_pallet = 48201)
   AND EXISTS (SELECT 1 FROM velmo_ven.produto WHERE sequencial_produto = 5);
INSERT INTO velmo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva, quantidade_reservada)
SELECT 452105, 48201, velmo.sysdate(), 'VELMO_LOGIN', 4
 WHERE EXISTS (SELECT 1 FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 452105)
   AND EXISTS (SELECT 1 FROM velmo_pcp.pallet WHERE id_pallet = 48201);
INSERT INTO velmo_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva)
SELECT 452105, l.id_lote_entrada, velmo.sysdate(), 'VELMO_LOGIN'
  FROM velmo_pcp.lote_entrada l
 WHERE l.id_lote_entrada IN (482021, 482022)
   AND EXISTS (SELECT 1 FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 452105);

INSERT INTO velmo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, data_vigencia_final)
SELECT 4821, 1, 'Giro de Estoque - Dianteiro', date_trunc('day', velmo.sysdate()) - interval '3 days',
       date_trunc('day', velmo.sysdate()) + interval '12 days'
 WHERE EXISTS (SELECT 1 FROM velmo_ven.produto WHERE sequencial_produto = 5);
INSERT INTO velmo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto)
SELECT 4821, 5 WHERE EXISTS (SELECT 1 FROM velmo_ven.campanha_fifo WHERE id_campanha_fifo = 4821);
INSERT INTO velmo_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante)
SELECT 4821, 1 WHERE EXISTS (SELECT 1 FROM velmo_ven.campanha_fifo WHERE id_campanha_fifo = 4821)
   AND EXISTS (SELECT 1 FROM velmo_fin.representante WHERE codigo_representante = 1);
INSERT INTO velmo_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco)
SELECT 4821, 4521 WHERE EXISTS (SELECT 1 FROM velmo_ven.campanha_fifo WHERE id_campanha_fifo = 4821)
   AND EXISTS (SELECT 1 FROM velmo_ven.tabela_preco WHERE sequencial_tabela_preco = 4521);
