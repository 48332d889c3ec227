-- Keys of the tax rows that the taxation of an outgoing note writes; above the keys that
-- hand-written rows take.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_tributacao_saida START WITH 10000000;
