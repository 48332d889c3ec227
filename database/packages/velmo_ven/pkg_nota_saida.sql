-- Outgoing-note routines of the sales schema.

-- The billing date the billing screen proposes for a company: today (server date, at midnight).
-- A company under billing-date control bills on a date it has opened, so while it has an open
-- date, the latest of them is proposed instead.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__data_faturamento(p_codigo_empresa numeric)
RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT max(c.data_faturamento)
       FROM velmo_fis.controle_data_faturamento c
       JOIN velmo_ven.parametros p ON p.codigo_empresa = c.codigo_empresa
      WHERE c.codigo_empresa = p_codigo_empresa
        AND p.ativar_controle_dt_faturamento = 1
        AND c.situacao = 'A'),
    CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)))
$$;
