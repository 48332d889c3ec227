-- The batch numbers of the NF-e sent to the document server.
CREATE SEQUENCE IF NOT EXISTS velmo_nfe.sq_numero_lote;
