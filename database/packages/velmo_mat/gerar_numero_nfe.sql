-- The next NF-e number of a company for a kind of note ("NS": outgoing, in the species and series
-- of the sales parameters), drawn like every other note number (under the note table's lock, in
-- the caller's transaction).
CREATE OR REPLACE FUNCTION velmo_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo_nota varchar) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  p record;
BEGIN
  IF p_tipo_nota IS DISTINCT FROM 'NS' THEN
    RAISE EXCEPTION 'Tipo de nota % não numerado por esta rotina!', p_tipo_nota;
  END IF;
  SELECT pa.especie, pa.serie INTO p FROM velmo_ven.parametros pa WHERE pa.codigo_empresa = p_codigo_empresa;
  IF NULLIF(p.especie, '') IS NULL OR NULLIF(p.serie, '') IS NULL THEN
    RAISE EXCEPTION 'Espécie e série da NF-e não configuradas para a empresa %!', p_codigo_empresa;
  END IF;
  RETURN velmo_mat.proximo_numero_nota(p_codigo_empresa, p.especie, p.serie, 1);
END $$;
