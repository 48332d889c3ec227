-- Issues the prescriptions of an outgoing note for an agronomist: one per item of the note whose
-- ordered item names a crop and whose product has a rule for that crop, numbered in order, under
-- the agronomist's open professional record. Items already prescribed are left as they are. An
-- agronomist without an open record raises an error and issues nothing.
CREATE OR REPLACE FUNCTION velmo_agr.pkg_emissao_receituario__imprime_receituario(p_id_agronomo numeric,
                                                                                   p_sequencial_nota_saida numeric)
RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_art numeric;
  v_emitidas integer;
BEGIN
  SELECT min(a.id_agronomo_art) INTO v_art FROM velmo_agr.agronomo_art a
   WHERE a.id_agronomo = p_id_agronomo AND a.encerrado = 0;
  IF v_art IS NULL THEN
    RAISE EXCEPTION 'O agrônomo % não possui ART em aberto!', p_id_agronomo;
  END IF;
  INSERT INTO velmo_agr.emissao_receituario (id_emissao_receituario, numero_receita, id_receituario, id_agronomo_art,
                                             id_item_saida_produto, data_emissao)
  SELECT nextval('velmo_agr.sq_emissao_receituario'), nextval('velmo_agr.sq_numero_receita'), x.id_receituario, v_art,
         x.id_item_saida_produto, velmo.sysdate()
    FROM (SELECT r.id_receituario, i.id_item_saida_produto
            FROM velmo_ven.item_saida_produto i
            JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
            JOIN velmo_agr.receituario r ON r.sequencial_produto = i.sequencial_produto AND r.id_cultura = ip.id_cultura
           WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
             AND NOT EXISTS (SELECT 1 FROM velmo_agr.emissao_receituario e
                              WHERE e.id_item_saida_produto = i.id_item_saida_produto)
           ORDER BY i.id_item_saida_produto, r.id_receituario) x;
  GET DIAGNOSTICS v_emitidas = ROW_COUNT;
  RETURN v_emitidas;
END $$;
