-- The amounts of a payable title at a day, from its own values and what was paid of it by then.
-- Open: the amount plus its expenses and interest, less what was paid and the rebate; nothing
-- once settled by that day. Updated: the open amount plus, once overdue, the fine and the daily
-- late interest of each day past due. Written over the values so that a list computes them in
-- its own query; the functions by key below read the title and give the same figures.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__valores(
  p_valor numeric, p_despesas numeric, p_valor_juros numeric, p_abatimento numeric, p_multa numeric,
  p_mora_diaria numeric, p_data_vencimento timestamp, p_data_baixa timestamp, p_pago numeric, p_data timestamp)
RETURNS TABLE (aberto numeric, atualizado numeric)
LANGUAGE sql IMMUTABLE AS $$
  SELECT a.aberto,
         a.aberto + CASE WHEN a.aberto > 0 AND p_data_vencimento < date_trunc('day', p_data)
                         THEN COALESCE(p_multa, 0)
                              + COALESCE(p_mora_diaria, 0) * (CAST(date_trunc('day', p_data) AS date) - CAST(p_data_vencimento AS date))
                         ELSE 0 END
    FROM (SELECT CASE WHEN p_data_baixa IS NOT NULL AND p_data_baixa < date_trunc('day', p_data) + interval '1 day' THEN 0
                      ELSE COALESCE(p_valor, 0) + COALESCE(p_despesas, 0) + COALESCE(p_valor_juros, 0)
                           - COALESCE(p_pago, 0) - COALESCE(p_abatimento, 0) END AS aberto) a
$$;

-- Paid: the title's settlements up to that day (all of them without a day). Liquidated: the paid
-- amount in the title's own currency (the settlements are stored in it). An unknown title gives 0.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__valor_pago(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(p.valor), 0) FROM velmo_fin.pagamento_titulo p
   WHERE p.sequencial_titulo_pagar = p_titulo
     AND (p_data IS NULL OR p.data_pagamento IS NULL OR p.data_pagamento < date_trunc('day', p_data) + interval '1 day')
$$;

CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__valor_liquidado(p_titulo numeric, p_data timestamp, p_codigo_indice numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT velmo_fin.pkg_titulo_pagar__valor_pago(p_titulo, p_data)
$$;

-- The two amounts of a stored title at a day; no row for an unknown title.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__valores_titulo(p_titulo numeric, p_data timestamp)
RETURNS TABLE (aberto numeric, atualizado numeric)
LANGUAGE sql STABLE AS $$
  SELECT v.aberto, v.atualizado FROM velmo_fin.titulo_pagar t
   CROSS JOIN LATERAL velmo_fin.pkg_titulo_pagar__valores(t.valor, t.despesas, t.valor_juros, t.abatimento, t.multa,
                        t.mora_diaria, t.data_vencimento, t.data_baixa,
                        velmo_fin.pkg_titulo_pagar__valor_pago(t.id_titulo_pagar, p_data), p_data) v
   WHERE t.id_titulo_pagar = p_titulo
$$;

CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__valor_aberto(p_titulo numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT v.aberto FROM velmo_fin.pkg_titulo_pagar__valores_titulo(p_titulo, p_data) v), 0)
$$;

CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__valor_atualizado(p_titulo numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT v.atualizado FROM velmo_fin.pkg_titulo_pagar__valores_titulo(p_titulo, p_data) v), 0)
$$;

-- Whom a payable title is owed to, as lists name it: the customer when the creditor is one,
-- else the supplier. Empty for an unknown title.
CREATE OR REPLACE FUNCTION velmo_fin.descricao_titulo(p_titulo numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.codigo_cliente IS NOT NULL THEN c.razao_social ELSE f.razao_social END
    FROM velmo_fin.titulo_pagar t
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
   WHERE t.id_titulo_pagar = p_titulo
$$;

-- What an advance title already paid of other payables (their payments with the advance); 0 when
-- it paid none.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__valorcompensacaoadiantamento(p_titulo numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(p.valor_pago), 0)
    FROM velmo_fin.pagamento_tit_com_adiantamento p
   WHERE p.sequencial_titulo_adiantamento = p_titulo
$$;
