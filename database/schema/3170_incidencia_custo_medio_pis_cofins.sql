-- Whether a PIS/COFINS tax situation counts in the average cost: the item screen then ticks the
-- PIS and COFINS credit boxes of a taxed item.
ALTER TABLE velmo_fis.situacao_tributaria_pis_cofins ADD COLUMN IF NOT EXISTS incide_custo_medio numeric(1);
