-- Whether the session may work with a company: 1 yes, 0 no. No per-user company grants exist,
-- so every registered company is open to every user; an unknown code gives 0.
CREATE OR REPLACE FUNCTION velmo.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM velmo_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END
$$;
