-- The ICMS rate of a note: the one rate of its ICMS rows; with rows of several rates the highest,
-- and null when the note has no ICMS row with a rate.
CREATE OR REPLACE FUNCTION velmo_fis.aliquota_icms(p_nota numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_aliquota numeric;
BEGIN
  SELECT max(t.aliquota) INTO v_aliquota
    FROM velmo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_nota AND t.tipo_imposto = 1 AND t.tipo_tributacao = 1;
  RETURN v_aliquota;
END;
$$;
