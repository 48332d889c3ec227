-- The numbers of an order's outgoing notes, in note order, separated by ", "; null without notes.
CREATE OR REPLACE FUNCTION velmo_ven.notas_pedido(p_pedido numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(CAST(n.nota_saida AS varchar), ', ' ORDER BY n.nota_saida)
    FROM velmo_mat.nota_saida n WHERE n.sequencial_pedido = p_pedido AND n.nota_saida IS NOT NULL
$$;
