-- Collection instructions.

-- 1 when the session's user may give the instruction, 0 otherwise. The rights live in
-- velmo_fin.instrucao_cobranca_usuario: an instruction listed there is reserved to the users
-- listed with it (compared in upper case, as the screens show the user); an instruction not
-- listed is free to every user. An unknown instruction gives 0.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_instrucao_cobranca__permissao_usuario(p_codigo_instrucao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.instrucao_cobranca i WHERE i.codigo_instrucao = p_codigo_instrucao) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.instrucao_cobranca_usuario u
                                WHERE u.codigo_instrucao = p_codigo_instrucao) THEN 1
              WHEN EXISTS (SELECT 1 FROM velmo_fin.instrucao_cobranca_usuario u
                            WHERE u.codigo_instrucao = p_codigo_instrucao AND upper(u.usuario) = upper(session_user)) THEN 1
              ELSE 0 END
$$;
