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

-- The customer's credit limit (0 without one).
CREATE OR REPLACE FUNCTION velmo_fin.pkg_cliente__limite_credito(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT c.limite_credito FROM velmo_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente), 0)
$$;

-- What the customer owes: the unpaid receivable titles.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_cliente__valor_debito(p_codigo_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(t.valor), 0) FROM velmo_fin.titulo_receber t
   WHERE t.codigo_cliente = p_codigo_cliente AND t.data_pagamento IS NULL
$$;

-- The value of the customer's open orders (state A), other than p_sequencial_pedido when given;
-- items valued by weight, or by quantity when not weighed yet.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_cliente__pedidos_pendentes(p_codigo_cliente numeric,
                                                                    p_sequencial_pedido numeric DEFAULT 0,
                                                                    p_codigo_empresa numeric DEFAULT 0)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(round(COALESCE(NULLIF(i.quantidade_peso, 0), i.quantidade, 0) * COALESCE(i.valor_unitario, 0), 2)), 0)
    FROM velmo_ven.pedido p
    JOIN velmo_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
   WHERE p.codigo_cliente = p_codigo_cliente AND p.situacao = 'A'
     AND (COALESCE(p_sequencial_pedido, 0) = 0 OR p.sequencial_pedido <> p_sequencial_pedido)
     AND (COALESCE(p_codigo_empresa, 0) = 0 OR p.codigo_empresa = p_codigo_empresa)
$$;
