-- The emission form of one note as the e-document panel applies it before sending: the form's
-- code (1 normal, 4 EPEC, 5 FS-DA, 6 SVC-AN, 7 SVC-RS) and, for a contingency form, the motive
-- and the moment it was chosen; back to normal both are cleared. A note the authority has not
-- authorised (in typing, or marked for the send that applies the form) gets the new form's
-- emission-form digit in its access key, and so its check digit: the authority takes a note only
-- under a key of the form it is issued in. A code that is no emission form, a
-- contingency without motive or an unknown note is refused. Commits nothing: the caller does.
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_nota_fiscal__setarformaemissao(p_id_nota numeric, p_forma_emissao numeric,
                                                                        p_justificativa varchar)
LANGUAGE plpgsql AS $$
BEGIN
  IF p_forma_emissao IS NULL OR p_forma_emissao NOT IN (1, 4, 5, 6, 7) THEN
    RAISE EXCEPTION 'Forma de emissão % inválida.', COALESCE(CAST(p_forma_emissao AS text), '(vazia)');
  END IF;
  IF p_forma_emissao <> 1 AND COALESCE(trim(p_justificativa), '') = '' THEN
    RAISE EXCEPTION 'Informe o Motivo da Contingência.';
  END IF;
  UPDATE velmo_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao,
         justificativa_contingencia = CASE WHEN p_forma_emissao <> 1 THEN trim(p_justificativa) END,
         data_contingencia = CASE WHEN p_forma_emissao <> 1 THEN velmo.sysdate() END,
         chave_acesso = CASE WHEN situacao IN ('D', 'P') AND numero_protocolo IS NULL AND chave_acesso ~ '^[0-9]{44}$'
                             THEN k.k43 || velmo_mat.digito_chave_nfe(k.k43) ELSE chave_acesso END
    FROM (SELECT overlay(left(f.chave_acesso, 43) PLACING CAST(p_forma_emissao AS text) FROM 35 FOR 1) AS k43
            FROM velmo_nfe.nota_fiscal f WHERE f.id_nota_fiscal = p_id_nota) k
   WHERE id_nota_fiscal = p_id_nota;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota Fiscal % não localizada.', p_id_nota;
  END IF;
END $$;
