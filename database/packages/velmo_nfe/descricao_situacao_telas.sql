-- The caption and colour name of a situation box of the purchase-note list; an unknown code comes
-- back as it was, in black.
CREATE OR REPLACE PROCEDURE velmo_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)
LANGUAGE plpgsql AS $$
BEGIN
  SELECT t.texto, t.cor INTO situacao, cor_label
    FROM (VALUES ('D', 'Abertas', 'clBlack'), ('V', 'Advertências', 'clOlive'), ('I', 'Divergentes', 'clRed'),
                 ('C', 'Canceladas', 'clGray'), ('R', 'Denegadas', 'clPurple'), ('F', 'Fechadas', 'clBlue'),
                 ('O', 'Ag. Análise', 'clTeal'), ('L', 'Analisados', 'clGreen')) AS t(codigo, texto, cor)
   WHERE t.codigo = situacao;
  IF cor_label IS NULL THEN
    cor_label := 'clBlack';
  END IF;
END $$;
