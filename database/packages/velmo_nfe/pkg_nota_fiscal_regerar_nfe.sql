-- The NF-e data of one note generated again from its source document, as the EPEC list does
-- before a resolve: the note (GERAR_NFE) and then each item of its source document
-- (GERAR_ITEM_NFE), in replication mode. The items by the note's origin:
--   F         the outgoing note's product items      A   the outgoing note's service items
--   ES        the incoming note's items              FEA the settlement note's cattle items
--   FEM       the settlement note's described items  FE  both of those
--   DS        the items of the customer returns whose incoming note it is
--   DE        the items of the returns whose outgoing note it is
-- Replication mode is off again when the routine ends; on an error the work and the switch are
-- undone together. Commits nothing: the caller commits.
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_nota_fiscal__regerar_nfe(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_sequencial numeric;
  v_origem varchar;
  v_item numeric;
BEGIN
  SELECT nf.sequencial_nota, nf.origem INTO v_sequencial, v_origem
    FROM velmo_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = p_id_nota_fiscal;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NFe % não localizada.', p_id_nota_fiscal;
  END IF;
  IF v_sequencial IS NULL THEN
    RAISE EXCEPTION 'A NFe % não tem nota de origem para ser gerada novamente.', p_id_nota_fiscal;
  END IF;
  PERFORM velmo.pkg_rpl__enable_replication_mode();
  CALL velmo_nfe.pkg_nota_fiscal__gerar_nfe(v_sequencial, v_origem, 1);
  FOR v_item IN
    SELECT i.id_item_saida_produto FROM velmo_ven.item_saida_produto i
     WHERE v_origem = 'F' AND i.sequencial_nota_saida = v_sequencial
    UNION ALL
    SELECT i.sequencial_item_nota_servico FROM velmo_mat.item_nota_servico i
     WHERE v_origem = 'A' AND i.sequencial_nota_saida = v_sequencial
    UNION ALL
    SELECT i.sequencial_item_entrada FROM velmo_mat.item_entrada i
     WHERE v_origem = 'ES' AND i.sequencial_nota_entrada = v_sequencial
    UNION ALL
    SELECT i.id_item_especie_nota FROM velmo_pec.item_especie_nota i
     WHERE v_origem IN ('FEA', 'FE') AND i.sequencial_nota_entrada = v_sequencial
    UNION ALL
    SELECT i.id_item_descricao_nota FROM velmo_pec.item_descricao_nota i
     WHERE v_origem IN ('FEM', 'FE') AND i.sequencial_nota_entrada = v_sequencial
    UNION ALL
    SELECT i.id_devolucao_cliente_item FROM velmo_ven.devolucao_cliente_item i
      JOIN velmo_ven.devolucao_cliente d ON d.id_devolucao_cliente = i.id_devolucao_cliente
     WHERE v_origem = 'DS' AND d.sequencial_nota_entrada = v_sequencial
    UNION ALL
    SELECT i.id_item_nota_devolucao FROM velmo_pec.item_nota_devolucao i
      JOIN velmo_mat.nota_devolucao d ON d.id_nota_devolucao = i.id_nota_devolucao
     WHERE v_origem = 'DE' AND d.sequencial_nota_saida = v_sequencial
  LOOP
    CALL velmo_nfe.pkg_item_nota__gerar_item_nfe(v_item, v_origem, 1);
  END LOOP;
  PERFORM velmo.pkg_rpl__disable_replication_mode();
END $$;
