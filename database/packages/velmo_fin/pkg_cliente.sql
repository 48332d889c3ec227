-- Customer routines.

-- The customer's name as the company shows it: the corporate name when the company's sales
-- parameter tipo_nome_cliente is 'R', the trade name otherwise (the corporate name when the
-- customer has no trade name).
CREATE OR REPLACE FUNCTION velmo_fin.pkg_cliente__retorna_nome_cliente(p_codigo_cliente numeric, p_codigo_empresa numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN (SELECT p.tipo_nome_cliente FROM velmo_ven.parametros p
                     WHERE p.codigo_empresa = p_codigo_empresa) = 'R'
              THEN c.razao_social
              ELSE COALESCE(NULLIF(c.nome_fantazia, ''), c.razao_social) END
    FROM velmo_fin.cliente c
   WHERE c.codigo_cliente = p_codigo_cliente
$$;
