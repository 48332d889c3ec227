-- One batch number per manifest send, by either e-document panel.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_numero_lote;
