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

-- Removes a pre-dated cheque with the cheque receipts it settles.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_cheque_pre__excluir(p_sequencial_cheque_pre numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_recebimentos numeric[];
BEGIN
  SELECT array_agg(l.sequencial_recebimento_cheque) INTO v_recebimentos
    FROM velmo_fin.link_recebimento_cheque l
   WHERE l.sequencial_cheque_pre = p_sequencial_cheque_pre;
  DELETE FROM velmo_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
  DELETE FROM velmo_fin.transacao_baixas_efetuadas WHERE sequencial_recebimento_cheque = ANY (COALESCE(v_recebimentos, '{}'));
  DELETE FROM velmo_fin.recebimento_titulo_cheque WHERE sequencial_recebimento_cheque = ANY (COALESCE(v_recebimentos, '{}'));
  DELETE FROM velmo_fin.cheque_pre WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
END
$$;
