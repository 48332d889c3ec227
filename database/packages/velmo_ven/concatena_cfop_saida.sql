-- The nature of operation written on an outgoing NF-e: the names of its items' natures.
CREATE OR REPLACE FUNCTION velmo_ven.concatena_cfop_saida(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$ SELECT velmo_ven.descricao_natureza(p_nota) $$;
