-- The database step of a CT-e's cancellation ('C') or denial ('G'), run in the caller's
-- transaction.

-- Records when the step ran (and, for a denial, its date), and takes back the CT-e's receivable
-- titles, which go with it; a settled one refuses the step. A CT-e neither authorised nor in
-- processing is refused for 'C'; the refusal's key is worded by velmo.mensagem_erro. Run again
-- (the resolve's repeat), it finds the titles gone.
CREATE OR REPLACE PROCEDURE velmo_fis.pkg_cte__cancelar_cte(p_id_cte numeric, p_data timestamp, p_tipo varchar)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar;
BEGIN
  IF p_tipo NOT IN ('C', 'G') THEN
    RAISE EXCEPTION 'Tipo de cancelamento do CTe inválido: %', p_tipo;
  END IF;
  SELECT situacao INTO v_situacao FROM velmo_fis.cte WHERE id_cte = p_id_cte FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'CTE_NAO_ENCONTRADO: %', p_id_cte;
  END IF;
  IF p_tipo = 'C' AND COALESCE(v_situacao, ' ') NOT IN ('A', 'P', 'C') THEN
    RAISE EXCEPTION 'CTE_NAO_CANCELAVEL: CTe % na situação %', p_id_cte, COALESCE(v_situacao, '');
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_fis.cte_titulo_receber ct
               JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = ct.sequencial_titulo_receber
              WHERE ct.id_cte = p_id_cte
                AND (t.data_baixa IS NOT NULL OR t.data_pagamento IS NOT NULL OR COALESCE(t.valor_recebido, 0) > 0)) THEN
    RAISE EXCEPTION 'O CTe % possui título a receber já liquidado e não pode ser cancelado!',
      (SELECT numero_documento FROM velmo_fis.cte WHERE id_cte = p_id_cte);
  END IF;
  DELETE FROM velmo_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber IN (SELECT ct.sequencial_titulo_receber FROM velmo_fis.cte_titulo_receber ct WHERE ct.id_cte = p_id_cte);
  UPDATE velmo_fis.cte
     SET data_cancelamento_banco = CAST(COALESCE(p_data, velmo.sysdate()) AS timestamp(0)),
         -- a denial has no event whose answer dates it
         data_cancelamento = CASE WHEN p_tipo = 'G' THEN COALESCE(data_cancelamento, CAST(p_data AS timestamp(0)))
                                  ELSE data_cancelamento END,
         usuario_cancelamento = CASE WHEN p_tipo = 'C'
                                     THEN substr(COALESCE(NULLIF(current_setting('velmo.usuario', true), ''), CURRENT_USER), 1, 30)
                                     ELSE usuario_cancelamento END
   WHERE id_cte = p_id_cte;
END $$;
