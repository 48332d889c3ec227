-- The next NF-e number of a company for a kind of note, in the species and series the kind takes
-- from the sales parameters: "NS" outgoing, "NE" a purchase note the company issues (raw
-- material), "DS" a return of a sale it issues, "NEP" a rural producer's entry. Drawn like every
-- other note number (under the scope's lock, in the caller's transaction).
CREATE OR REPLACE FUNCTION velmo_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo_nota varchar) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_especie varchar;
  v_serie   varchar;
BEGIN
  SELECT CASE p_tipo_nota WHEN 'NS' THEN pa.especie WHEN 'NE' THEN pa.especie_materia_prima
                          WHEN 'DS' THEN pa.especie_devolucao_saida WHEN 'NEP' THEN pa.especie_nfe_ent_produtor_rural END,
         CASE p_tipo_nota WHEN 'NS' THEN pa.serie WHEN 'NE' THEN pa.serie_materia_prima
                          WHEN 'DS' THEN pa.serie_devolucao_saida WHEN 'NEP' THEN pa.serie_nfe_ent_produtor_rural END
    INTO v_especie, v_serie
    FROM velmo_ven.parametros pa WHERE pa.codigo_empresa = p_codigo_empresa;
  IF p_tipo_nota IS NULL OR p_tipo_nota NOT IN ('NS', 'NE', 'DS', 'NEP') THEN
    RAISE EXCEPTION 'Tipo de nota % não numerado por esta rotina!', p_tipo_nota;
  END IF;
  IF NULLIF(v_especie, '') IS NULL OR NULLIF(v_serie, '') IS NULL THEN
    RAISE EXCEPTION 'Espécie e série da NF-e não configuradas para a empresa %!', p_codigo_empresa;
  END IF;
  RETURN velmo_mat.proximo_numero_nota(p_codigo_empresa, v_especie, v_serie, 1);
END $$;
