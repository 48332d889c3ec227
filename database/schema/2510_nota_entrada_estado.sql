-- Whether related documents of a note of the category may be typed by hand (1) or only imported.
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS permitir_digitacao_manual numeric(1);
