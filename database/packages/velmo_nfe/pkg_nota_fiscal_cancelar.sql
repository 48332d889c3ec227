-- The database step of an NF-e's cancellation, run in the caller's transaction before the
-- authority's event and rolled back with it when the event is refused.

-- Records the cancellation's data on the note. A note neither authorised nor in processing (the
-- panel marks it "P" before the event) is refused; the refusal's key is worded by velmo.mensagem_erro.
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_nota_fiscal__cancelar_nfe(
  p_id_nota_fiscal numeric, p_reimprime_nota numeric, p_justificativa varchar, p_data_cancelamento timestamp,
  p_motivo_cancelamento varchar, p_id_recepcao_fisica numeric, p_sequencia_pedido_destino numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar;
BEGIN
  SELECT situacao INTO v_situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota_fiscal FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NFE_NAO_ENCONTRADA: %', p_id_nota_fiscal;
  END IF;
  IF COALESCE(v_situacao, ' ') NOT IN ('A', 'P') THEN
    RAISE EXCEPTION 'NFE_NAO_CANCELAVEL: nota % na situação %', p_id_nota_fiscal, COALESCE(v_situacao, '');
  END IF;
  UPDATE velmo_nfe.nota_fiscal
     SET justificativa_cancelamento = substr(p_justificativa, 1, 255),
         reimprime_nota = COALESCE(p_reimprime_nota, 0),
         motivo_cancelamento = NULLIF(p_motivo_cancelamento, ''),
         id_recepcao_fisica = p_id_recepcao_fisica,
         sequencia_pedido_destino = p_sequencia_pedido_destino,
         usuario_cancelamento = substr(COALESCE(NULLIF(current_setting('velmo.usuario', true), ''), CURRENT_USER), 1, 30),
         data_cancelamento_banco = CAST(COALESCE(p_data_cancelamento, velmo.sysdate()) AS timestamp(0))
   WHERE id_nota_fiscal = p_id_nota_fiscal;
END $$;
