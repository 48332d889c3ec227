-- The freight package: the life of a road freight bill (CTRC) in the database. Each routine is
-- called on its own and its caller commits right after it.

-- Cancels a bill: state "C" with the date and the user of the cancellation. A bill that does
-- not exist is refused.
CREATE OR REPLACE PROCEDURE velmo_pec.pkg_frete_ctrc__cancela_frete(p_id_frete_ctrc numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_pec.frete_ctrc
     SET situacao = 'C', data_cancelamento = velmo.sysdate(), usuario_cancelamento = upper(session_user)
   WHERE id_frete_ctrc = p_id_frete_ctrc;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Frete % não encontrado.', p_id_frete_ctrc;
  END IF;
END $$;

-- Undoes what was generated for a bill: its payable titles (with their cost lines), its
-- receivable titles, the outgoing freight note and the purchase note, and clears both keys. A
-- title already paid or received stops the undo, and so does a note that something else still
-- refers to (the database refuses); either way the bill keeps everything it had.
CREATE OR REPLACE PROCEDURE velmo_pec.pkg_frete_ctrc__desfazer_nota(p_id_frete_ctrc numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_saida   numeric;
  v_entrada numeric;
  v_numero  numeric;
  v_titulo  varchar;
BEGIN
  SELECT sequencial_nota_saida_frete, sequencial_nota_entrada, numero_ctrc INTO v_saida, v_entrada, v_numero
    FROM velmo_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Frete % não encontrado.', p_id_frete_ctrc;
  END IF;
  SELECT tp.numero_titulo INTO v_titulo FROM velmo_fin.titulo_pagar tp
   WHERE tp.id_frete_ctrc = p_id_frete_ctrc
     AND (tp.data_pagamento IS NOT NULL
          OR EXISTS (SELECT 1 FROM velmo_fin.pagamento_titulo pg WHERE pg.sequencial_titulo_pagar = tp.id_titulo_pagar))
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'O título a pagar % do CTRC % já foi pago; estorne o pagamento antes de alterar o CTRC.', v_titulo, v_numero;
  END IF;
  SELECT tr.numero_titulo INTO v_titulo FROM velmo_fin.titulo_receber tr
   WHERE tr.id_frete_ctrc = p_id_frete_ctrc
     AND (tr.data_pagamento IS NOT NULL OR tr.data_baixa IS NOT NULL OR tr.valor_recebido <> 0)
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'O título a receber % do CTRC % já foi baixado; estorne a baixa antes de alterar o CTRC.', v_titulo, v_numero;
  END IF;
  UPDATE velmo_pec.frete_ctrc SET sequencial_nota_saida_frete = NULL, sequencial_nota_entrada = NULL
   WHERE id_frete_ctrc = p_id_frete_ctrc;
  DELETE FROM velmo_fin.custo_titulo_pagar c USING velmo_fin.titulo_pagar tp
   WHERE c.sequencial_titulo_pagar = tp.id_titulo_pagar AND tp.id_frete_ctrc = p_id_frete_ctrc;
  DELETE FROM velmo_fin.titulo_pagar WHERE id_frete_ctrc = p_id_frete_ctrc;
  DELETE FROM velmo_fin.titulo_receber WHERE id_frete_ctrc = p_id_frete_ctrc;
  IF v_saida IS NOT NULL THEN
    DELETE FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = v_saida;
  END IF;
  DELETE FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = v_entrada OR id_frete_ctrc = p_id_frete_ctrc;
END $$;
