-- The contract number of a note: the contract its order was sold under (none: NULL).
CREATE OR REPLACE FUNCTION velmo_pcp.numero_contrato(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(p.id_contrato AS varchar)
    FROM velmo_mat.nota_saida n
    JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
$$;
