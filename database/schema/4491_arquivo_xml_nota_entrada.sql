-- The supplier's document as it was imported, kept whole with the purchase note it became.
ALTER TABLE velmo_mat.nota_entrada ADD COLUMN IF NOT EXISTS arquivo_xml text;
