-- Lots (boxes) an order item was shipped in.

-- The volumes of an order item as the delivery papers show them: the number of its boxes and
-- the material's unit ("3 CX"); empty when the item was shipped without boxes.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_item_pedido_lote__volumes(p_sequencial_item_pedido numeric,
                                                                   p_codigo_material varchar DEFAULT NULL)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN count(l.id_item_pedido_lote) = 0 THEN NULL
              ELSE trim(count(l.id_item_pedido_lote) || ' ' ||
                        COALESCE((SELECT m.unidade_medida FROM velmo_mat.material m WHERE m.codigo_material = p_codigo_material), ''))
         END
    FROM velmo_ven.item_pedido_lote l
   WHERE l.sequencial_item_pedido = p_sequencial_item_pedido
$$;

-- Brings an order item's shipped quantities up to date from its box rows; an item without box
-- rows keeps what it has.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_sequencial_item_pedido numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.item_pedido i
     SET quantidade_expedido = l.quantidade, quantidade_faturar = l.quantidade,
         quantidade_peso = l.peso, quantidade_peso_bruto = l.peso + l.embalagem
    FROM (SELECT sum(COALESCE(x.quantidade, 0)) quantidade, sum(COALESCE(x.peso, 0)) peso,
                 sum(COALESCE(x.peso_embalagem, 0)) embalagem
            FROM velmo_ven.item_pedido_lote x
           WHERE x.sequencial_item_pedido = p_sequencial_item_pedido
          HAVING count(*) > 0) l
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido;
END $$;

-- After a box changed item: the box is released for billing on its new item and its movement
-- date is now.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE velmo_ven.item_pedido_lote SET liberado = 1, data_movimentacao = velmo.sysdate()
   WHERE id_item_pedido_lote = p_id_item_pedido_lote
$$;
