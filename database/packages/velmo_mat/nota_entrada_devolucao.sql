-- The fiscal figures a return's entry note prints, from its own taxation.

-- The nature of operation of an entry note: the CFOP of its ICMS taxation (the lowest, when it
-- has several).
CREATE OR REPLACE FUNCTION velmo_mat.natureza_devolucao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT trunc(min(t.codigo_natureza_operacao))
    FROM velmo_fis.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_nota AND t.tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION velmo_mat.f_natureza_operacao(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$ SELECT CAST(CAST(velmo_mat.natureza_devolucao(p_nota) AS bigint) AS varchar) $$;
CREATE OR REPLACE FUNCTION velmo_mat.f_valor_ipi(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto_entrada(p_nota, 2, false) $$;
CREATE OR REPLACE FUNCTION velmo_mat.f_aliquota_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT max(t.aliquota)
    FROM velmo_fis.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_nota AND t.tipo_imposto = 1 AND t.tipo_tributacao = 1
$$;
