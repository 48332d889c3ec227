-- The demo company's payable titles of imported notes are duplicates, the species every demo
-- clerk may use.
UPDATE velmo_mat.parametro_materiais SET sequencial_especie_default = 25501
 WHERE codigo_empresa = 1 AND sequencial_especie_default IS NULL;
