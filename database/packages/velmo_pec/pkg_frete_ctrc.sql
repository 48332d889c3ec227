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

-- Undoes the notes generated for a bill: the outgoing freight note and the purchase note it
-- names are removed (with what the database removes with them) and both keys cleared. A note
-- that something else still refers to is not removed: the database refuses, and the bill keeps
-- its keys.
CREATE OR REPLACE PROCEDURE velmo_pec.pkg_frete_ctrc__desfazer_nota(p_id_frete_ctrc numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_saida   numeric;
  v_entrada numeric;
BEGIN
  SELECT sequencial_nota_saida_frete, sequencial_nota_entrada INTO v_saida, v_entrada
    FROM velmo_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Frete % não encontrado.', p_id_frete_ctrc;
  END IF;
  UPDATE velmo_pec.frete_ctrc SET sequencial_nota_saida_frete = NULL, sequencial_nota_entrada = NULL
   WHERE id_frete_ctrc = p_id_frete_ctrc;
  IF v_saida IS NOT NULL THEN
    DELETE FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = v_saida;
  END IF;
  IF v_entrada IS NOT NULL THEN
    DELETE FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = v_entrada;
  END IF;
END $$;
