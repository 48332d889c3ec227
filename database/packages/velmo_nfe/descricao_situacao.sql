-- The state of an e-document as the screens show it.
CREATE OR REPLACE FUNCTION velmo_nfe.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE p_situacao
                WHEN 'D' THEN 'Digitação'
                WHEN 'P' THEN 'Processamento'
                WHEN 'A' THEN 'Autorizada'
                WHEN 'G' THEN 'Denegada'
                WHEN 'C' THEN 'Cancelada'
              END AS varchar)
$$;
