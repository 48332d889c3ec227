-- CT-e of the in-process e-document panel.

-- The state of a CT-e as the lists show it.
CREATE OR REPLACE FUNCTION velmo_fis.pkg_cte__descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE p_situacao
                WHEN 'D' THEN 'Digitação'
                WHEN 'P' THEN 'Processamento'
                WHEN 'A' THEN 'Autorizado'
                WHEN 'G' THEN 'Denegado'
                WHEN 'C' THEN 'Cancelado'
              END AS varchar)
$$;

-- The emission form of a CT-e (the tpEmis codes of the CT-e layout) as the lists show it.
CREATE OR REPLACE FUNCTION velmo_fis.pkg_cte__descricao_forma_emissao(p_forma_emissao numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE p_forma_emissao
                WHEN 1 THEN 'Normal'
                WHEN 2 THEN 'EPEC'
                WHEN 3 THEN 'NFF'
                WHEN 4 THEN 'EPEC'
                WHEN 5 THEN 'FS-DA'
                WHEN 7 THEN 'SVC-RS'
                WHEN 8 THEN 'SVC-SP'
              END AS varchar)
$$;
