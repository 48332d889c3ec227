-- Boxes of the butcher order 110 (load 5): twelve boxes of each item, weighed, with their
-- packaging, free for the distribution notes.
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, peso_embalagem)
SELECT ip.sequencial_item_pedido * 100 + k, ip.sequencial_item_pedido,
       round(ip.quantidade_peso_bruto / 12, 3), 0.450
  FROM velmo_ven.item_pedido ip
 CROSS JOIN generate_series(1, 12) k
 WHERE ip.sequencial_pedido = 110
 ORDER BY 1;
