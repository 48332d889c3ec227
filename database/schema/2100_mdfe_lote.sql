-- One batch number per send of manifests by the in-process panel.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_numero_lote;
