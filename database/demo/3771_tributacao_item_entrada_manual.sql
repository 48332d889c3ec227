-- Note 3770 entered before the automatic entry-tax rules began, so the clerk types its items'
-- codes: the CFOP and CST lookups and their refusals are there to try.
UPDATE velmo_mat.nota_entrada SET data_emissao = DATE '2025-12-19', data_entrada = DATE '2025-12-20'
 WHERE sequencial_nota_entrada = 3770;
