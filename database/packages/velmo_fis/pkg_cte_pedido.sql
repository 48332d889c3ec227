-- The balance of a CT-e order: what it allows less what was used; 0 for an unknown order.
CREATE OR REPLACE FUNCTION velmo_fis.pkg_cte_pedido__saldo_pedido_cte(p_id_cte_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT c.valor_total - c.valor_utilizado FROM velmo_fis.cte_pedido c
                    WHERE c.id_cte_pedido = p_id_cte_pedido), 0)
$$;
