-- Settlement types.

-- 1 when the session's user may use the settlement type, 0 otherwise. A type listed in
-- velmo_fin.tipo_baixa_usuario is reserved to the users listed with it (compared in upper
-- case); a type not listed is free to every user. An unknown type gives 0.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_tipo_baixa__permissao_usuario(p_codigo_tipo_baixa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.tipo_baixa t WHERE t.codigo_tipo_baixa = p_codigo_tipo_baixa) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.tipo_baixa_usuario u WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa) THEN 1
              WHEN EXISTS (SELECT 1 FROM velmo_fin.tipo_baixa_usuario u
                            WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa AND upper(u.usuario) = upper(session_user)) THEN 1
              ELSE 0 END
$$;

-- 1 when the settlement type may deposit into the bank account: the type lists no account in
-- velmo_fin.tipo_baixa_conta_corrente, or lists this one; 0 otherwise (also for an unknown type).
CREATE OR REPLACE FUNCTION velmo_fin.pkg_tipo_baixa__permissao_conta_corrente(p_codigo_tipo_baixa numeric,
                                                                               p_sequencial_conta_corrente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.tipo_baixa t WHERE t.codigo_tipo_baixa = p_codigo_tipo_baixa) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.tipo_baixa_conta_corrente c
                                WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa) THEN 1
              WHEN EXISTS (SELECT 1 FROM velmo_fin.tipo_baixa_conta_corrente c
                            WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa
                              AND c.sequencial_conta_corrente = p_sequencial_conta_corrente) THEN 1
              ELSE 0 END
$$;
