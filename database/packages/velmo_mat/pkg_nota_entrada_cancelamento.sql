-- The cancellation of a purchase note: the note is marked cancelled and what it gave rise to goes
-- with it: its own payable titles (refused when one was paid), the advance and contract titles it
-- took are released (their instalment row goes with the link), its generated cost lines and the
-- occurrences it settled are freed. Lines typed by the clerk stay with the note. A note already
-- cancelled is left as it is. Commits nothing: the caller's transaction decides.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada__cancela_nota_suprimentos(sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar(1);
  v_pago     varchar(60);
  v_proprios numeric[];
BEGIN
  SELECT n.situacao INTO v_situacao FROM velmo_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = sequencial_nota FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', sequencial_nota;
  END IF;
  IF v_situacao = 'C' THEN
    RETURN;
  END IF;
  SELECT array_agg(t.id_titulo_pagar) INTO v_proprios FROM velmo_fin.titulo_pagar t
   WHERE t.sequencial_nota_entrada = sequencial_nota AND COALESCE(t.origem, 'M') NOT IN ('A', 'T');
  SELECT COALESCE(t.numero_titulo, CAST(t.id_titulo_pagar AS varchar)) INTO v_pago FROM velmo_fin.titulo_pagar t
   WHERE t.id_titulo_pagar = ANY (COALESCE(v_proprios, '{}'))
     AND (t.data_pagamento IS NOT NULL OR t.data_baixa IS NOT NULL OR COALESCE(t.valor_pago, 0) <> 0)
   ORDER BY t.id_titulo_pagar LIMIT 1;
  IF v_pago IS NOT NULL THEN
    RAISE EXCEPTION 'Não é possível cancelar a Nota de Entrada: o título % já foi pago.', v_pago;
  END IF;
  DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = ANY (COALESCE(v_proprios, '{}'));
  DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = ANY (COALESCE(v_proprios, '{}'));
  UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = NULL
   WHERE sequencial_nota_entrada = sequencial_nota AND COALESCE(origem, 'M') IN ('A', 'T');
  DELETE FROM velmo_mat.vencimentos_nota WHERE sequencial_nota_entrada = sequencial_nota;
  DELETE FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = sequencial_nota AND origem = 'A';
  CALL velmo_mat.pkg_nota_entrada__desvincular_ocorrencia(sequencial_nota);
  UPDATE velmo_mat.nota_entrada SET situacao_anterior = situacao, situacao = 'C'
   WHERE sequencial_nota_entrada = sequencial_nota;
END $$;
