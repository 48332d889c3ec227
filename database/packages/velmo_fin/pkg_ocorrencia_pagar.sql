-- 1 when the session's user may use the occurrence kind: a kind without named users is open to
-- all, one with named users only to them; 0 otherwise, and for an unknown kind.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_ocorrencia_pagar__permissao_usuario(p_id_ocorrencia_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.ocorrencia_pagar o WHERE o.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.ocorrencia_pagar_usuario u WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 1
              WHEN EXISTS (SELECT 1 FROM velmo_fin.ocorrencia_pagar_usuario u
                            WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar AND upper(u.usuario) = upper(session_user)) THEN 1
              ELSE 0 END
$$;
