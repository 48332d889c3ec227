-- A chain order in the main job: customer 4's twin 4810 is a store of the chain 22.222.222/0001-91
-- (stores 4811 to 4814, 4814 blocked); its open order 24810 goes to three stores, with quantities
-- typed for the first items.
INSERT INTO velmo_fin.cliente
SELECT (jsonb_populate_record(NULL::velmo_fin.cliente, to_jsonb(c) || jsonb_build_object(
         'codigo_cliente', 4810 + k, 'razao_social', l.razao, 'nome_fantazia', l.fantasia,
         'cgc', l.cgc, 'cgc_matriz', '22.222.222/0001-91'))).*
  FROM velmo_fin.cliente c,
       (VALUES (0, 'Rede Rio Supermercados Ltda', 'MERCADO RIO', '22.222.222/0002-72'),
               (1, 'Rede Rio Centro Ltda', 'RIO CENTRO', '22.222.222/0003-53'),
               (2, 'Rede Rio Praia Ltda', 'RIO PRAIA', '22.222.222/0004-34'),
               (3, 'Rede Rio Serra Ltda', 'RIO SERRA', '22.222.222/0005-15'),
               (4, 'Rede Rio Porto Ltda', 'RIO PORTO', '22.222.222/0006-04')) l(k, razao, fantasia, cgc)
 WHERE c.codigo_cliente = 4;
INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)
SELECT nextval('velmo_fin.sq_historico_bloqueio_cliente'), 4814, velmo.sysdate(), 'B'
 WHERE EXISTS (SELECT 1 FROM velmo_fin.cliente WHERE codigo_cliente = 4814);
INSERT INTO velmo_ven.pedido
SELECT (jsonb_populate_record(NULL::velmo_ven.pedido, to_jsonb(p) || jsonb_build_object(
         'sequencial_pedido', 4810, 'numero_pedido', 24810, 'codigo_cliente', 4810, 'distribuicao_rede', 1, 'fechado', 0, 'situacao', 'E'))).*
  FROM velmo_ven.pedido p WHERE p.sequencial_pedido = 4521 AND EXISTS (SELECT 1 FROM velmo_fin.cliente WHERE codigo_cliente = 4810);
INSERT INTO velmo_ven.item_pedido
SELECT (jsonb_populate_record(NULL::velmo_ven.item_pedido, to_jsonb(i) || jsonb_build_object(
         'sequencial_item_pedido', 481000 + i.sequencial_produto, 'sequencial_pedido', 4810))).*
  FROM velmo_ven.item_pedido i
 WHERE i.sequencial_pedido = 4521 AND COALESCE(i.rotulo, ' ') <> 'CANCELADO' AND EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 4810);
INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido, codigo_cliente_1, quantidade_1,
       codigo_cliente_2, quantidade_2, codigo_cliente_3, quantidade_3)
SELECT 4810, i.sequencial_item_pedido, 4811, CASE WHEN i.sequencial_produto <= 2 THEN 5 END, 4812,
       CASE WHEN i.sequencial_produto <= 2 THEN 4 END, 4813, CASE WHEN i.sequencial_produto = 1 THEN 2.5 END
  FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = 4810;
