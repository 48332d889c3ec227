-- One batch number per manifest send through the document server.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_numero_lote;
