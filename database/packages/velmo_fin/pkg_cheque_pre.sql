-- Post-dated cheque routines.

-- What the customer still owes in post-dated cheques at a date: the cheques not settled by then.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_cheque_pre__valor_aberto(p_codigo_cliente numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(c.valor), 0)
    FROM velmo_fin.cheque_pre c
   WHERE c.codigo_cliente = p_codigo_cliente
     AND (c.data_baixa IS NULL OR c.data_baixa > p_data)
$$;
