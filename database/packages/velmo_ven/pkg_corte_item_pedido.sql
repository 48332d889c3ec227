-- Cuts of order items: a quantity cut from an item with its justification, and the recovery of
-- cut boxes into an order when stock is there again. The taken-back boxes of an item are
-- written in replication mode, which is switched off again whether the write worked or not.

-- The boxes a cut stands for: the cut itself for an item in units, the cut weight over the
-- item's average box weight (a partial box counts as a box) for an item in kilos.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_corte_item_pedido__caixas_corte(
  p_tipo_unidade_medida varchar, p_quantidade_corte numeric, p_peso_medio_estoque numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_tipo_unidade_medida = 'U' THEN COALESCE(p_quantidade_corte, 0)
              WHEN COALESCE(p_peso_medio_estoque, 0) = 0 THEN 0
              ELSE round(COALESCE(p_quantidade_corte, 0) / p_peso_medio_estoque + 0.499) END
$$;

-- Cuts p_quantidade from an item: its quantity goes down (not below 0), the cut adds up, and the
-- date, user and justification of this cut are kept; a new cut makes the item pending again.
-- More than the original quantity less what was cut is refused.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_corte_item_pedido__corta(
  p_sequencial_item_pedido numeric, p_quantidade numeric, p_justificativa varchar, p_usuario varchar)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_item velmo_ven.item_pedido%ROWTYPE;
  v_nova numeric;
BEGIN
  SELECT * INTO v_item FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = p_sequencial_item_pedido FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item do pedido não encontrado!';
  END IF;
  IF p_quantidade > COALESCE(v_item.quantidade_original, 0) - COALESCE(v_item.quantidade_corte, 0) THEN
    RAISE EXCEPTION 'Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!';
  END IF;
  v_nova := GREATEST(COALESCE(v_item.quantidade, 0) - p_quantidade, 0);
  UPDATE velmo_ven.item_pedido SET quantidade = v_nova WHERE sequencial_item_pedido = p_sequencial_item_pedido;
  PERFORM velmo.pkg_rpl__enable_replication_mode();
  BEGIN
    UPDATE velmo_ven.item_pedido
       SET quantidade_resgatada = 0, data_corte = velmo.sysdate(), usuario_corte = p_usuario,
           quantidade_corte = COALESCE(quantidade_corte, 0) + p_quantidade, justificativa_corte = p_justificativa,
           data_descarte = NULL, usuario_descarte = NULL,
           expedido = CASE WHEN v_nova = 0 THEN 1 ELSE 0 END
     WHERE sequencial_item_pedido = p_sequencial_item_pedido;
  EXCEPTION WHEN OTHERS THEN
    PERFORM velmo.pkg_rpl__disable_replication_mode();
    RAISE;
  END;
  PERFORM velmo.pkg_rpl__disable_replication_mode();
END $$;

-- Takes back into order p_sequencial_pedido the cuts of the items listed under key 19 of the
-- session's selection table: per item, the pending boxes (cut boxes less those taken back) as
-- far as the product's available boxes go. They are added to one item of the same product of the
-- order (the first), as boxes or as their weight by that item's kind, or make a new item with the
-- origin item's prices; the origin item accumulates the boxes taken back.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_corte_item_pedido__recupera(p_sequencial_pedido numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  r record;
  v_empresa numeric;
  v_disponivel numeric;
  v_pendente numeric;
  v_caixas numeric;
  v_peso numeric;
  v_destino velmo_ven.item_pedido%ROWTYPE;
  v_soma numeric;
BEGIN
  SELECT codigo_empresa INTO v_empresa FROM velmo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido;
  FOR r IN
    SELECT o.*, p.codigo_material,
           velmo_ven.pkg_corte_item_pedido__caixas_corte(o.tipo_unidade_medida, o.quantidade_corte, o.peso_medio_estoque) caixas_corte
      FROM velmo_ven.item_pedido o JOIN velmo_ven.produto p ON p.sequencial_produto = o.sequencial_produto
     WHERE o.sequencial_item_pedido IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 19)
     ORDER BY o.sequencial_item_pedido
     FOR UPDATE OF o
  LOOP
    v_pendente := r.caixas_corte - COALESCE(r.quantidade_resgatada, 0);
    CONTINUE WHEN v_pendente <= 0;
    SELECT COALESCE(SUM(s.qtde_disponivel_producao), 0) INTO v_disponivel
      FROM velmo_mat.pkg_saldo_estoque__ppl_saldo_disponivel(v_empresa, 0, r.codigo_material,
                                                              CAST(date_trunc('day', velmo.sysdate()) AS timestamp)) s
     WHERE s.sequencial_produto = r.sequencial_produto;
    CONTINUE WHEN v_disponivel <= 0;
    v_caixas := LEAST(v_pendente, v_disponivel);
    -- The weight of the boxes taken back, never more than the cut weight still pending.
    v_peso := CASE WHEN r.tipo_unidade_medida = 'P'
                   THEN LEAST(round(v_caixas * COALESCE(r.peso_medio_estoque, 0), 3),
                              r.quantidade_corte - round(COALESCE(r.quantidade_resgatada, 0) * COALESCE(r.peso_medio_estoque, 0), 3))
                   ELSE round(v_caixas * COALESCE(r.peso_medio_estoque, 0), 3) END;
    SELECT * INTO v_destino FROM velmo_ven.item_pedido
     WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_produto = r.sequencial_produto
     ORDER BY sequencial_item_pedido LIMIT 1 FOR UPDATE;
    IF FOUND THEN
      v_soma := COALESCE(v_destino.quantidade, 0) + CASE WHEN v_destino.tipo_unidade_medida = 'P' THEN v_peso ELSE v_caixas END;
      UPDATE velmo_ven.item_pedido SET quantidade = v_soma, expedido = CASE WHEN v_soma = 0 THEN 1 ELSE 0 END
       WHERE sequencial_item_pedido = v_destino.sequencial_item_pedido;
    ELSE
      INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_produto, sequencial_pedido, quantidade, quantidade_original,
                                         valor_unitario, modo_embarque, valor_unitario_tabela, tipo_unidade_medida, peso_medio_estoque, expedido)
      VALUES (nextval('velmo_ven.sq_item_pedido'), r.sequencial_produto, p_sequencial_pedido,
              CASE WHEN r.tipo_unidade_medida = 'P' THEN v_peso ELSE v_caixas END,
              CASE WHEN r.tipo_unidade_medida = 'P' THEN v_peso ELSE v_caixas END,
              r.valor_unitario, r.modo_embarque, r.valor_unitario_tabela, r.tipo_unidade_medida, r.peso_medio_estoque, 0);
    END IF;
    PERFORM velmo.pkg_rpl__enable_replication_mode();
    BEGIN
      UPDATE velmo_ven.item_pedido SET quantidade_resgatada = COALESCE(quantidade_resgatada, 0) + v_caixas
       WHERE sequencial_item_pedido = r.sequencial_item_pedido;
    EXCEPTION WHEN OTHERS THEN
      PERFORM velmo.pkg_rpl__disable_replication_mode();
      RAISE;
    END;
    PERFORM velmo.pkg_rpl__disable_replication_mode();
  END LOOP;
END $$;
