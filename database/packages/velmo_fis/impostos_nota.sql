-- Totals of an incoming note's own taxation (velmo_fis.tributacao_entrada), taxation type 1.
CREATE OR REPLACE FUNCTION velmo_fis.total_imposto_entrada(p_nota numeric, p_tipo numeric, p_base boolean)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(CASE WHEN p_base THEN t.base_calculo ELSE t.imposto_creditado END), 0)
    FROM velmo_fis.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_nota AND t.tipo_imposto = p_tipo AND t.tipo_tributacao = 1
$$;
CREATE OR REPLACE FUNCTION velmo_fis.base_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto_entrada(p_nota, 5, true) $$;
CREATE OR REPLACE FUNCTION velmo_fis.valor_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto_entrada(p_nota, 5, false) $$;

-- The tax an incoming note credits of one tax type, all taxation types.
CREATE OR REPLACE FUNCTION velmo_fis.imposto_creditado(p_nota numeric, p_tipo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(t.imposto_creditado), 0)
    FROM velmo_fis.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_nota AND t.tipo_imposto = p_tipo
$$;

-- The tax an outgoing note debits of one tax type, all taxation types.
CREATE OR REPLACE FUNCTION velmo_fis.imposto_debitado(p_nota numeric, p_tipo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(t.imposto_debitado), 0)
    FROM velmo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_nota AND t.tipo_imposto = p_tipo
$$;

-- The highest operation code of an outgoing note's tax rows.
CREATE OR REPLACE FUNCTION velmo_fis.maior_natureza_saida(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT max(t.codigo_natureza_operacao) FROM velmo_fis.tributacao_saida t WHERE t.sequencial_nota_saida = p_nota
$$;

-- The highest operation code of an incoming note's tax rows.
CREATE OR REPLACE FUNCTION velmo_fis.maior_natureza_entrada(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT max(t.codigo_natureza_operacao) FROM velmo_fis.tributacao_entrada t WHERE t.sequencial_nota_entrada = p_nota
$$;
