-- The emission form of an e-document (the tpEmis codes of the NF-e layout) as the screens show it.
CREATE OR REPLACE FUNCTION velmo_nfe.descricao_forma_emissao(p_forma_emissao numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE p_forma_emissao
                WHEN 1 THEN 'Normal'
                WHEN 2 THEN 'Contingência FS'
                WHEN 3 THEN 'Contingência SCAN'
                WHEN 4 THEN 'Contingência EPEC'
                WHEN 5 THEN 'Contingência FS-DA'
                WHEN 6 THEN 'Contingência SVC-AN'
                WHEN 7 THEN 'Contingência SVC-RS'
                WHEN 9 THEN 'Contingência Off-line'
              END AS varchar)
$$;
