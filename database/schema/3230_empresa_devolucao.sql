-- The company a customer return belongs to: that of the first sale note it refers to (by the
-- note's key), 0 when it refers to none. The return-note print routines send each return to its
-- plant's form by it.
CREATE OR REPLACE FUNCTION velmo_ven.empresa_devolucao(p_id_devolucao_cliente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT ns.codigo_empresa
                     FROM velmo_ven.devolucao_cliente_nota dn
                     JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
                    WHERE dn.id_devolucao_cliente = p_id_devolucao_cliente
                    ORDER BY dn.sequencial_nota_saida
                    LIMIT 1), 0)
$$;
