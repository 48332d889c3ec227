-- Whether the session may work with a company: 1 yes, 0 no. No per-user company grants exist,
-- so every registered company is open to every user; an unknown code gives 0. PL/pgSQL keeps the
-- plan for the session: the company lists that filter by it are short, and a SQL body that cannot
-- be inlined is planned again by every statement that calls it.
CREATE OR REPLACE FUNCTION velmo.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN CASE WHEN EXISTS (SELECT 1 FROM velmo_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END;
END $$;
