-- Records that a goods return wrote a set of instruction rows, in one statement (twice is once):
-- a confirmation of a thousand lines links them all in one insert instead of a call per row.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_devolucao_pedido__relaciona_instrucoes(p_id_devolucao_pedido numeric,
                                                                                p_instrucoes numeric[])
RETURNS void LANGUAGE sql AS $$
  INSERT INTO velmo_ven.devolucao_pedido_instrucao (id_devolucao_pedido, id_instrucao_titulo)
  SELECT p_id_devolucao_pedido, i.chave FROM unnest(p_instrucoes) WITH ORDINALITY AS i(chave, n)
   WHERE i.chave IS NOT NULL
   ORDER BY i.n
  ON CONFLICT DO NOTHING
$$;
GRANT EXECUTE ON FUNCTION velmo_ven.pkg_devolucao_pedido__relaciona_instrucoes(numeric, numeric[]) TO velmo_app;
