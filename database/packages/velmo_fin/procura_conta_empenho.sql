-- The accounting account (its number) a commitment posts to for a company and a cost object, by
-- the commitment's links; NULL when it has none there.
CREATE OR REPLACE FUNCTION velmo_fin.procura_conta_empenho(p_codigo_empenho numeric, p_codigo_empresa numeric,
                                                           p_codigo_objeto_custo numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT ec.conta FROM velmo_ger.empenho_conta ec
   WHERE ec.codigo_empenho = p_codigo_empenho AND ec.codigo_empresa = p_codigo_empresa
     AND ec.codigo_objeto_custo = p_codigo_objeto_custo
$$;
