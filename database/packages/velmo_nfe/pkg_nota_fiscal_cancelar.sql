-- The database step of an NF-e's cancellation, run in the caller's transaction before the
-- authority's event and rolled back with it when the event is refused; and what a note
-- cancelled or denied at the authority owes the invoicing side, done where its state is stored.

-- The outgoing notes of an NF-e that the cancellation would take back (neither cancelled nor
-- denied yet) and the first of them that cannot go: without a replacement note, one with a
-- settled receivable title. Null when every one can.
CREATE OR REPLACE FUNCTION velmo_nfe.pkg_nota_fiscal__nota_saida_nao_cancelavel(p_id_nota_fiscal numeric, p_reimprime_nota numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT 'A nota ' || ns.nota_saida || ' possui título já liquidado e não pode ser cancelada!'
    FROM velmo_mat.nota_saida ns
   WHERE ns.id_nota_fiscal = p_id_nota_fiscal AND COALESCE(ns.situacao, ' ') NOT IN ('C', 'R')
     AND COALESCE(p_reimprime_nota, 0) <> 1
     AND EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_receber r
                   JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
                  WHERE r.sequencial_nota_saida = ns.sequencial_nota_saida
                    AND (t.data_baixa IS NOT NULL OR t.data_pagamento IS NOT NULL OR COALESCE(t.valor_recebido, 0) > 0))
   ORDER BY ns.sequencial_nota_saida
   LIMIT 1
$$;

-- Records the cancellation's data on the note. A note neither authorised nor in processing (the
-- panel marks it "P" before the event) is refused; the refusal's key is worded by velmo.mensagem_erro.
-- An outgoing note that could not be cancelled with it refuses the step too, before any event is
-- asked for.
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_nota_fiscal__cancelar_nfe(
  p_id_nota_fiscal numeric, p_reimprime_nota numeric, p_justificativa varchar, p_data_cancelamento timestamp,
  p_motivo_cancelamento varchar, p_id_recepcao_fisica numeric, p_sequencia_pedido_destino numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar;
  v_recusa   varchar;
BEGIN
  SELECT situacao INTO v_situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota_fiscal FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NFE_NAO_ENCONTRADA: %', p_id_nota_fiscal;
  END IF;
  IF COALESCE(v_situacao, ' ') NOT IN ('A', 'P') THEN
    RAISE EXCEPTION 'NFE_NAO_CANCELAVEL: nota % na situação %', p_id_nota_fiscal, COALESCE(v_situacao, '');
  END IF;
  v_recusa := velmo_nfe.pkg_nota_fiscal__nota_saida_nao_cancelavel(p_id_nota_fiscal, p_reimprime_nota);
  IF v_recusa IS NOT NULL THEN
    RAISE EXCEPTION '%', v_recusa;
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

-- The invoicing side of an NF-e that became cancelled ('C') or denied ('G'): each of its outgoing
-- notes still live goes through the invoicing side's note cancellation (state, receivable titles,
-- or a replacement note when the cancellation asked for one), a denied one then reads 'R'; the
-- boxes distributed to its items are free again (a replacement note keeps them); an order left
-- without a live note is cancelled. A note that cannot go raises, so the state is not stored.
CREATE OR REPLACE FUNCTION velmo_nfe.nota_fiscal_baixa_notas_saida() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_reimprime numeric := CASE WHEN NEW.situacao = 'C' THEN COALESCE(NEW.reimprime_nota, 0) ELSE 0 END;
  v_recusa    varchar;
  ns          record;
BEGIN
  v_recusa := velmo_nfe.pkg_nota_fiscal__nota_saida_nao_cancelavel(NEW.id_nota_fiscal, v_reimprime);
  IF v_recusa IS NOT NULL THEN
    RAISE EXCEPTION '%', v_recusa;
  END IF;
  FOR ns IN SELECT n.sequencial_nota_saida, n.sequencial_pedido FROM velmo_mat.nota_saida n
             WHERE n.id_nota_fiscal = NEW.id_nota_fiscal AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R')
             ORDER BY n.sequencial_nota_saida FOR UPDATE
  LOOP
    IF v_reimprime <> 1 THEN
      UPDATE velmo_ven.item_pedido_lote lo SET distribuido = 0, id_item_saida_produto = NULL
        FROM velmo_ven.item_saida_produto i
       WHERE i.id_item_saida_produto = lo.id_item_saida_produto AND i.sequencial_nota_saida = ns.sequencial_nota_saida;
    END IF;
    CALL velmo_ven.pkg_pedido__cancelar_nota_saida(ns.sequencial_pedido, ns.sequencial_nota_saida, v_reimprime);
    IF NEW.situacao = 'G' THEN
      UPDATE velmo_mat.nota_saida SET situacao = 'R' WHERE sequencial_nota_saida = ns.sequencial_nota_saida;
    END IF;
    UPDATE velmo_ven.pedido pe SET situacao = 'C', reimprimir_nota = v_reimprime
     WHERE pe.sequencial_pedido = ns.sequencial_pedido AND COALESCE(pe.situacao, ' ') <> 'C'
       AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida o WHERE o.sequencial_pedido = pe.sequencial_pedido
                          AND COALESCE(o.situacao, ' ') NOT IN ('C', 'R'));
  END LOOP;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS nota_fiscal_baixa_notas_saida ON velmo_nfe.nota_fiscal;
CREATE TRIGGER nota_fiscal_baixa_notas_saida AFTER UPDATE OF situacao ON velmo_nfe.nota_fiscal
  FOR EACH ROW WHEN (NEW.situacao IN ('C', 'G') AND OLD.situacao IS DISTINCT FROM NEW.situacao)
  EXECUTE FUNCTION velmo_nfe.nota_fiscal_baixa_notas_saida();
