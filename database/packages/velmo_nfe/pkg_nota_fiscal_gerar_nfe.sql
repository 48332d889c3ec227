-- Generates a note's NF-e data again. p_tipo is the note's origin ("F" an outgoing note; the
-- incoming origins "ES", "FE", "FEA", "FEM" and "DS" an incoming one), p_opcao 1 from its current
-- rows; of the data, this build keeps the keys of the
-- documents the note refers to (nota_saida_documentos) in the note's NF-e row. A note that has no
-- NF-e row yet gets its documents when its NF-e is first generated. Commits nothing.
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_nota_fiscal__gerar_nfe(p_sequencial_nota_saida numeric, p_tipo varchar,
                                                                p_opcao numeric)
LANGUAGE plpgsql AS $$
BEGIN
  -- An incoming note's origin: the note is an incoming one, whose NF-e refers to no documents.
  IF p_tipo IN ('ES', 'FE', 'FEA', 'FEM', 'DS') THEN
    UPDATE velmo_nfe.nota_fiscal nf SET data_geracao = velmo.sysdate()
      FROM velmo_mat.nota_entrada n
     WHERE n.sequencial_nota_entrada = p_sequencial_nota_saida AND nf.id_nota_fiscal = n.id_nota_fiscal;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'Nota Fiscal % não localizada.', p_sequencial_nota_saida;
    END IF;
    RETURN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida n WHERE n.sequencial_nota_saida = p_sequencial_nota_saida) THEN
    RAISE EXCEPTION 'Nota Fiscal % não localizada.', p_sequencial_nota_saida;
  END IF;
  UPDATE velmo_nfe.nota_fiscal nf
     SET chaves_referenciadas = (SELECT string_agg(d.chave_acesso, ',' ORDER BY d.id_nota_saida_documentos)
                                   FROM velmo_mat.nota_saida_documentos d
                                  WHERE d.sequencial_nota_saida = p_sequencial_nota_saida),
         data_geracao = velmo.sysdate()
    FROM velmo_mat.nota_saida n
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida AND nf.id_nota_fiscal = n.id_nota_fiscal;
END $$;
