-- The supplier's document as it was imported, kept whole with the purchase note it became.
ALTER TABLE velmo_mat.nota_entrada ADD COLUMN IF NOT EXISTS arquivo_xml text;

-- From this date on the purchase orders' delivered quantities are settled by the note's closing,
-- not by the XML import's save (none: the save settles them).
ALTER TABLE velmo.config_velmo ADD COLUMN IF NOT EXISTS inicio_baixa_oc_fechamento timestamp(0);
