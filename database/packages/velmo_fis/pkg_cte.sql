-- The CT-e package: the database side of a CT-e denied or cancelled at the authority, and the
-- undo of a CT-e's billing (the CT-e in typing taken off its trip, so that its orders may be
-- billed again).

-- The CT-e (of trip p_id_viagem, or of its own trip when 0) in typing, or imported from a third
-- party, is removed with its groups; one with receivable titles stays.
CREATE OR REPLACE PROCEDURE velmo_fis.pkg_cte__desfaturar_cte(p_id_viagem numeric, p_id_cte numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_cte velmo_fis.cte%ROWTYPE;
BEGIN
  SELECT * INTO v_cte FROM velmo_fis.cte WHERE id_cte = p_id_cte FOR UPDATE;
  IF NOT FOUND OR (COALESCE(p_id_viagem, 0) <> 0 AND v_cte.id_cte_viagem <> p_id_viagem) THEN
    RAISE EXCEPTION 'CTe % não encontrado na viagem %.', p_id_cte, p_id_viagem;
  END IF;
  IF COALESCE(v_cte.situacao, 'D') <> 'D' AND v_cte.cte_importado_terceiro <> 1 THEN
    RAISE EXCEPTION 'Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!';
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_fis.cte_titulo_receber t WHERE t.id_cte = p_id_cte) THEN
    RAISE EXCEPTION 'O CTe % possui títulos a receber; exclua os títulos antes de desfazer o faturamento.', v_cte.numero_documento;
  END IF;
  DELETE FROM velmo_fis.cte WHERE id_cte = p_id_cte;
END;
$$;

-- The CT-e issued for the notes of a load (trip 0: the CT-e's own).
CREATE OR REPLACE PROCEDURE velmo_fis.pkg_cte__desfaturar_cte_romaneio(p_id_viagem numeric, p_id_cte numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL velmo_fis.pkg_cte__desfaturar_cte(p_id_viagem, p_id_cte);
END;
$$;
