-- Keeps the text a note was handed over with: inserted the first time, replaced (with its date
-- and user) afterwards. Runs in the caller's transaction and commits nothing.
CREATE OR REPLACE PROCEDURE velmo_mat.grava_arquivo_texto_nfe(p_entrada boolean, p_sequencial_nota numeric,
                                                             p_nfe text)
LANGUAGE plpgsql AS $$
BEGIN
  IF p_entrada THEN
    UPDATE velmo_mat.arquivo_texto_nfe_entrada
       SET nfe = p_nfe, data_criacao = velmo.sysdate(), usuario_criacao = upper(session_user)
     WHERE sequencial_nota_entrada = p_sequencial_nota;
    IF NOT FOUND THEN
      INSERT INTO velmo_mat.arquivo_texto_nfe_entrada (sequencial_nota_entrada, nfe, data_criacao, usuario_criacao)
      VALUES (p_sequencial_nota, p_nfe, velmo.sysdate(), upper(session_user));
    END IF;
  ELSE
    UPDATE velmo_mat.arquivo_texto_nfe
       SET nfe = p_nfe, data = velmo.sysdate(), data_criacao = velmo.sysdate(), usuario_criacao = upper(session_user)
     WHERE sequencial_nota_saida = p_sequencial_nota;
    IF NOT FOUND THEN
      INSERT INTO velmo_mat.arquivo_texto_nfe (sequencial_nota_saida, nfe, data, data_criacao, usuario_criacao)
      VALUES (p_sequencial_nota, p_nfe, velmo.sysdate(), velmo.sysdate(), upper(session_user));
    END IF;
  END IF;
END $$;
