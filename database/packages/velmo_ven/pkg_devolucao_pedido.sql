-- Goods returns of the sales schema. None of these routines commits: they join the caller's
-- transaction.

-- Records a return of an order's note for a reason and returns its key. Type D, R, B, O or Q;
-- the abatement order only for type O.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_devolucao_pedido__inclui_devolucao(
    p_sequencial_pedido numeric, p_sequencial_nota_saida numeric, p_codigo_motivo_devolucao numeric,
    p_tipo_devolucao varchar, p_sequencial_pedido_abatimento numeric, INOUT p_id_devolucao_pedido numeric DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
  IF p_tipo_devolucao IS NULL OR p_tipo_devolucao NOT IN ('D', 'R', 'B', 'O', 'Q') THEN
    RAISE EXCEPTION 'Tipo de devolução inválido: %!', COALESCE(p_tipo_devolucao, '(vazio)');
  END IF;
  IF NOT EXISTS (SELECT 1 FROM velmo_ven.motivo_devolucao_venda m
                  WHERE m.codigo_motivo_devolucao_venda = p_codigo_motivo_devolucao) THEN
    RAISE EXCEPTION 'Motivo de devolução % não cadastrado!', COALESCE(CAST(p_codigo_motivo_devolucao AS text), '(vazio)');
  END IF;
  p_id_devolucao_pedido := nextval('velmo_ven.sq_devolucao_pedido');
  INSERT INTO velmo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, data, sequencial_nota_saida,
         codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento)
  VALUES (p_id_devolucao_pedido, p_sequencial_pedido, velmo.sysdate(), p_sequencial_nota_saida,
          p_codigo_motivo_devolucao, p_tipo_devolucao, p_sequencial_pedido_abatimento);
END $$;

-- One returned item: the order's item of that product receives the returned quantity and the
-- discount, and the return keeps what it gave so that cancelling it can take it back. A
-- product the order does not hold, or more than it billed, is refused.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_devolucao_pedido__atualiza_pedido(
    p_id_devolucao_pedido numeric, p_sequencial_pedido numeric, p_codigo_motivo_devolucao numeric,
    p_sequencial_produto numeric, p_tipo_devolucao varchar, p_desconto numeric, p_quantidade_devolvida numeric,
    p_sequencial_pedido_abatimento numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_item record;
BEGIN
  SELECT ip.sequencial_item_pedido, COALESCE(ip.quantidade_faturar, ip.quantidade, 0) - ip.quantidade_devolvida AS saldo
    INTO v_item
    FROM velmo_ven.item_pedido ip
   WHERE ip.sequencial_pedido = p_sequencial_pedido AND ip.sequencial_produto = p_sequencial_produto
   ORDER BY ip.sequencial_item_pedido LIMIT 1
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O produto % não pertence ao pedido %!', p_sequencial_produto, p_sequencial_pedido;
  END IF;
  IF COALESCE(p_quantidade_devolvida, 0) < 0 OR COALESCE(p_quantidade_devolvida, 0) > v_item.saldo THEN
    RAISE EXCEPTION 'Quantidade devolvida (%) maior que a quantidade do item do pedido (%)!',
      p_quantidade_devolvida, v_item.saldo;
  END IF;
  UPDATE velmo_ven.item_pedido
     SET quantidade_devolvida = quantidade_devolvida + COALESCE(p_quantidade_devolvida, 0),
         desconto_devolucao = desconto_devolucao + COALESCE(p_desconto, 0)
   WHERE sequencial_item_pedido = v_item.sequencial_item_pedido;
  INSERT INTO velmo_ven.item_devolucao_pedido (id_devolucao_pedido, sequencial_item_pedido, codigo_motivo_devolucao,
         quantidade_devolvida, desconto)
  VALUES (p_id_devolucao_pedido, v_item.sequencial_item_pedido, p_codigo_motivo_devolucao,
          COALESCE(p_quantidade_devolvida, 0), COALESCE(p_desconto, 0))
  ON CONFLICT (id_devolucao_pedido, sequencial_item_pedido) DO UPDATE
     SET quantidade_devolvida = velmo_ven.item_devolucao_pedido.quantidade_devolvida + EXCLUDED.quantidade_devolvida,
         desconto = velmo_ven.item_devolucao_pedido.desconto + EXCLUDED.desconto;
END $$;

-- Undoes what a return's recording wrote: the quantities and discounts its items gave the
-- order, its payable-title links and the return itself. What other screens stored for it is
-- theirs to undo.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_devolucao_pedido__desfaz_devolucao(p_id_devolucao_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.item_pedido ip
     SET quantidade_devolvida = ip.quantidade_devolvida - d.quantidade_devolvida,
         desconto_devolucao = ip.desconto_devolucao - d.desconto
    FROM velmo_ven.item_devolucao_pedido d
   WHERE d.id_devolucao_pedido = p_id_devolucao_pedido AND d.sequencial_item_pedido = ip.sequencial_item_pedido;
  DELETE FROM velmo_ven.item_devolucao_pedido WHERE id_devolucao_pedido = p_id_devolucao_pedido;
  DELETE FROM velmo_ven.devolucao_pedido_pagar WHERE id_devolucao_pedido = p_id_devolucao_pedido;
  DELETE FROM velmo_ven.devolucao_pedido WHERE id_devolucao_pedido = p_id_devolucao_pedido;
END $$;
