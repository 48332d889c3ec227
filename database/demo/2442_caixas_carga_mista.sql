-- The butcher goods of loads 1931 (item 9322, two pieces) and 18 (item 1293, four pieces) have
-- their boxes, as shipped items have, so the distribution screen can weigh every product.
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso)
SELECT c.id, ip.sequencial_item_pedido, ip.sequencial_produto, c.peso
  FROM (VALUES (93203, 9322, 15.000), (93204, 9322, 15.000),
               (12931, 1293, 15.000), (12932, 1293, 15.000), (12933, 1293, 15.000), (12934, 1293, 15.000)) c(id, item, peso)
  JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = c.item;
