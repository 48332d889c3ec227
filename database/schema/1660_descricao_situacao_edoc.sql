-- The clerk's description of a document's situation letter; an unknown word is its own description.
CREATE OR REPLACE FUNCTION velmo_nfe.descricao_situacao(p_situacao text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(coalesce(p_situacao, ''))
    WHEN 'A' THEN 'Autorizada'
    WHEN 'C' THEN 'Cancelada'
    WHEN 'G' THEN 'Denegada'
    WHEN 'E' THEN 'Encerrada'
    WHEN 'P' THEN 'Processamento'
    WHEN 'D' THEN 'Digitação'
    ELSE p_situacao END
$$;
