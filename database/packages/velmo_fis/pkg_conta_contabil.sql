-- 1 when the account has child accounts (a grouping account), 0 otherwise. PL/pgSQL keeps the
-- plan for the session: a SQL body that cannot be inlined is planned again at every call.
CREATE OR REPLACE FUNCTION velmo_fis.pkg_conta_contabil__possui_filhos(p_codigo_conta_contabil numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN CASE WHEN EXISTS (SELECT 1 FROM velmo_fis.conta_contabil c
                            WHERE c.codigo_conta_contabil_pai = p_codigo_conta_contabil) THEN 1 ELSE 0 END;
END $$;
