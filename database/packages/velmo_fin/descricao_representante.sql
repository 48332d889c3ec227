-- An agent's name as the title screens show it; empty for no agent.
CREATE OR REPLACE FUNCTION velmo_fin.descricao_representante(p_codigo_representante numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT r.razao_social FROM velmo_fin.representante r WHERE r.codigo_representante = p_codigo_representante
$$;
