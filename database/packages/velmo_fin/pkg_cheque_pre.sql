-- Post-dated cheque routines.

-- What the customer still owes in post-dated cheques at a date: the cheques not settled by then.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_cheque_pre__valor_aberto(p_codigo_cliente numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(c.valor), 0)
    FROM velmo_fin.cheque_pre c
   WHERE c.codigo_cliente = p_codigo_cliente
     AND (c.data_baixa IS NULL OR c.data_baixa > p_data)
$$;

-- Removes a pre-dated cheque with the settlement it belongs to: the cheque receipts it settles
-- and the other cheques of those receipts (two cheques paying one title go together, since the
-- title is settled by both), so the titles are open again and no cheque is left unlinked.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_cheque_pre__excluir(p_sequencial_cheque_pre numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_cheques      numeric[];
  v_recebimentos numeric[];
BEGIN
  v_cheques := ARRAY[p_sequencial_cheque_pre] || ARRAY(
    SELECT DISTINCT o.sequencial_cheque_pre
      FROM velmo_fin.link_recebimento_cheque l
      JOIN velmo_fin.link_recebimento_cheque o ON o.sequencial_recebimento_cheque = l.sequencial_recebimento_cheque
     WHERE l.sequencial_cheque_pre = p_sequencial_cheque_pre AND o.sequencial_cheque_pre <> p_sequencial_cheque_pre);
  v_recebimentos := ARRAY(SELECT DISTINCT l.sequencial_recebimento_cheque FROM velmo_fin.link_recebimento_cheque l
                           WHERE l.sequencial_cheque_pre = ANY (v_cheques));
  DELETE FROM velmo_fin.link_recebimento_cheque
   WHERE sequencial_cheque_pre = ANY (v_cheques) OR sequencial_recebimento_cheque = ANY (v_recebimentos);
  DELETE FROM velmo_fin.transacao_baixas_efetuadas WHERE sequencial_recebimento_cheque = ANY (v_recebimentos);
  DELETE FROM velmo_fin.recebimento_titulo_cheque WHERE sequencial_recebimento_cheque = ANY (v_recebimentos);
  DELETE FROM velmo_fin.cheque_pre WHERE sequencial_cheque_pre = ANY (v_cheques);
END
$$;
