-- The payment forms scheduled for a purchase order, in the order of their due dates, as one
-- text ("28 DDL / 56 DDL"); null when the order has none.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_ordem_compra__concatena_forma_pagamento(p_numero_ordem_compra numeric,
  p_ano_ordem_compra numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(x.descricao, ' / ' ORDER BY x.primeiro, x.descricao) AS varchar)
    FROM (SELECT fp.descricao, min(pg.data_vencimento) AS primeiro
            FROM velmo_mat.pagamento_compra pg
            JOIN velmo_mat.forma_pagamento fp ON fp.id_forma_pagamento = pg.id_forma_pagamento
           WHERE pg.ano_ordem_compra = p_ano_ordem_compra AND pg.numero_ordem_compra = p_numero_ordem_compra
           GROUP BY fp.descricao) x
$$;
