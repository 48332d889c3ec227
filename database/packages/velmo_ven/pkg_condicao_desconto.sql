-- Discount conditions of a sale: each routine answers one column of the condition row that fits
-- the company, representative, customer, payment species and condition, empty columns of a row
-- matching anything and the row naming the most of them winning; 0 when no row fits (no discount
-- imposed, no ceiling).

CREATE OR REPLACE FUNCTION velmo_ven.pkg_condicao_desconto__linha(p_empresa numeric, p_representante numeric, p_cliente numeric,
                                                                  p_especie numeric, p_condicao numeric)
RETURNS velmo_ven.condicao_desconto LANGUAGE sql STABLE AS $$
  SELECT c.* FROM velmo_ven.condicao_desconto c
   WHERE (c.codigo_empresa IS NULL OR c.codigo_empresa = p_empresa)
     AND (c.codigo_representante IS NULL OR c.codigo_representante = p_representante)
     AND (c.codigo_cliente IS NULL OR c.codigo_cliente = p_cliente)
     AND (c.id_especie_cobranca IS NULL OR c.id_especie_cobranca = p_especie)
     AND (c.sequencial_condicao_pagamento IS NULL OR c.sequencial_condicao_pagamento = p_condicao)
   ORDER BY (c.codigo_cliente IS NOT NULL)::int + (c.codigo_representante IS NOT NULL)::int + (c.codigo_empresa IS NOT NULL)::int
            + (c.id_especie_cobranca IS NOT NULL)::int + (c.sequencial_condicao_pagamento IS NOT NULL)::int DESC,
            c.id_condicao_desconto
   LIMIT 1
$$;

-- The promotional discount a condition imposes.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_condicao_desconto__desconto_promocional(p_empresa numeric, p_representante numeric, p_cliente numeric,
                                                                 p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT l.desconto_promocional FROM velmo_ven.pkg_condicao_desconto__linha(p_empresa, p_representante, p_cliente, p_especie, p_condicao) l
                    WHERE l.id_condicao_desconto IS NOT NULL), 0)
$$;

-- The ceiling of a typed promotional discount.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_condicao_desconto__desconto_promocional_ate(p_empresa numeric, p_representante numeric, p_cliente numeric,
                                                                 p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT l.desconto_promocional_ate FROM velmo_ven.pkg_condicao_desconto__linha(p_empresa, p_representante, p_cliente, p_especie, p_condicao) l
                    WHERE l.id_condicao_desconto IS NOT NULL), 0)
$$;

-- The special discount a condition imposes.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_condicao_desconto__desconto_especial(p_empresa numeric, p_representante numeric, p_cliente numeric,
                                                                 p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT l.desconto_especial FROM velmo_ven.pkg_condicao_desconto__linha(p_empresa, p_representante, p_cliente, p_especie, p_condicao) l
                    WHERE l.id_condicao_desconto IS NOT NULL), 0)
$$;

-- The ceiling of a typed special discount.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_condicao_desconto__desconto_especial_ate(p_empresa numeric, p_representante numeric, p_cliente numeric,
                                                                 p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT l.desconto_especial_ate FROM velmo_ven.pkg_condicao_desconto__linha(p_empresa, p_representante, p_cliente, p_especie, p_condicao) l
                    WHERE l.id_condicao_desconto IS NOT NULL), 0)
$$;

-- The financial discount a condition imposes.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_condicao_desconto__desconto_financeiro(p_empresa numeric, p_representante numeric, p_cliente numeric,
                                                                 p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT l.desconto_financeiro FROM velmo_ven.pkg_condicao_desconto__linha(p_empresa, p_representante, p_cliente, p_especie, p_condicao) l
                    WHERE l.id_condicao_desconto IS NOT NULL), 0)
$$;

-- The ceiling of a typed financial discount.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_condicao_desconto__desconto_financeiro_ate(p_empresa numeric, p_representante numeric, p_cliente numeric,
                                                                 p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT l.desconto_financeiro_ate FROM velmo_ven.pkg_condicao_desconto__linha(p_empresa, p_representante, p_cliente, p_especie, p_condicao) l
                    WHERE l.id_condicao_desconto IS NOT NULL), 0)
$$;
