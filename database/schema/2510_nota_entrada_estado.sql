-- Whether related documents of a note of the category may be typed by hand (1) or only imported.
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS permitir_digitacao_manual numeric(1);

-- 1: purchase notes carry a cost object, shown on the note's accounting tab.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS utiliza_objeto_custo_entrada numeric(1);
