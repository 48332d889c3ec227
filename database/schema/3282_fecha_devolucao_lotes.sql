-- The closing of a return with lots, in one call: with a number drawn, the engine's closing (the
-- return printed under it, the company's sequence moved up to it); otherwise the return only marked
-- printed; then its lots stamped with the number. It can run again on a migrated database.
CREATE OR REPLACE PROCEDURE velmo_ven.fecha_devolucao_lotes(p_id numeric, p_nota numeric, p_empresa numeric, p_numera boolean)
LANGUAGE plpgsql AS $$
BEGIN
  IF p_numera THEN
    CALL velmo_ven.fecha_impressao_devolucao(p_id, p_nota, p_empresa);
  ELSE
    UPDATE velmo_ven.devolucao_cliente SET situacao = 'I'
     WHERE id_devolucao_cliente = p_id AND COALESCE(situacao, ' ') <> 'I';
  END IF;
  CALL velmo_ven.marca_lotes_devolucao(p_id, p_nota);
END $$;
