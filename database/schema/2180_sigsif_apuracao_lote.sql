-- The slaughter batches each SIGSIF slaughter-map reckoning counts: a batch lies in a reckoning
-- only when listed here, not by its date alone.
CREATE TABLE IF NOT EXISTS velmo_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate numeric(12) NOT NULL REFERENCES velmo_pcp.sigsif_apuracao_abate ON DELETE CASCADE,
  id_lote_abate            numeric(12) NOT NULL REFERENCES velmo_pec.lote_abate,
  PRIMARY KEY (id_sigsif_apuracao_abate, id_lote_abate)
);
CREATE INDEX IF NOT EXISTS sigsif_apuracao_abate_lote_lote ON velmo_pcp.sigsif_apuracao_abate_lote (id_lote_abate);
CREATE INDEX IF NOT EXISTS acerto_lote_lote ON velmo_pec.acerto_lote (id_lote_abate);
