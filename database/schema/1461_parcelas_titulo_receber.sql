-- How a company numbers the instalments of a receivable title: the separator between the
-- title's number and the instalment, and the instalment's format ("00": padded to two digits).
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS separador_sufixo_parcela varchar(1),
  ADD COLUMN IF NOT EXISTS formato_sufixo_parcela varchar(10);

-- The number of an instalment: the prefix, the separator and the instalment in the company's
-- format; an empty separator or format takes the company's (the separator "-" by default). An
-- empty prefix gives the instalment alone.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__formatanumerotituloreceber(p_codigo_empresa numeric, p_numero_titulo text,
                                                                                  p_parcela text, p_separador text, p_formato text)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_separador text := nullif(p_separador, '');
  v_formato   text := nullif(p_formato, '');
  v_parcela   text := trim(coalesce(p_parcela, ''));
BEGIN
  IF v_separador IS NULL OR v_formato IS NULL THEN
    SELECT coalesce(v_separador, p.separador_sufixo_parcela), coalesce(v_formato, p.formato_sufixo_parcela)
      INTO v_separador, v_formato
      FROM velmo_fin.parametros p WHERE p.codigo_empresa = p_codigo_empresa;
  END IF;
  v_separador := coalesce(nullif(v_separador, ''), '-');
  IF nullif(v_formato, '') IS NOT NULL AND length(v_parcela) < length(v_formato) THEN
    v_parcela := lpad(v_parcela, length(v_formato), '0');
  END IF;
  IF coalesce(p_numero_titulo, '') = '' THEN
    RETURN v_parcela;
  END IF;
  RETURN p_numero_titulo || v_separador || v_parcela;
END $$;
