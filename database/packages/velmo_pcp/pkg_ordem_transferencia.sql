-- The box quantities that a purchase note's entry gives the transfer orders it delivers. Run by
-- the supplier-XML import's save inside its transaction. Transfer orders are tied to an outgoing
-- order and its load only, and keep no box quantity of their own: no imported note delivers one,
-- so nothing is changed.
CREATE OR REPLACE PROCEDURE velmo_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF p_sequencial_nota_entrada IS NULL THEN
    RAISE EXCEPTION 'Nota de entrada não informada para atualizar as caixas das ordens de transferência.';
  END IF;
END $$;
