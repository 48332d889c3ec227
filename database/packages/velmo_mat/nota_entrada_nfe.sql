-- The ICMS base and value of an incoming note, from its own taxation.
CREATE OR REPLACE FUNCTION velmo_mat.f_base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto_entrada(p_nota, 1, true) $$;
CREATE OR REPLACE FUNCTION velmo_mat.f_valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto_entrada(p_nota, 1, false) $$;

-- The nature of operation written on an incoming NF-e: the names of the natures of its tax rows,
-- "/"-joined when there are several.
CREATE OR REPLACE FUNCTION velmo_mat.concatena_cfop_entrada(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(DISTINCT n.descricao, '/') AS varchar)
    FROM velmo_fis.tributacao_entrada t
    JOIN velmo_mat.natureza_operacao n
      ON n.codigo_natureza_operacao = t.codigo_natureza_operacao AND n.tipo_natureza = 'E'
   WHERE t.sequencial_nota_entrada = p_nota
$$;
