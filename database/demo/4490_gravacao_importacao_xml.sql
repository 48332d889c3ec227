-- The unit the demo's imported materials are kept in (material 4210 of the supplier-XML import is
-- bought by the kilogram), so that the demo's NF-e saves as a note.
INSERT INTO velmo_mat.unidade_medida (unidade_medida, descricao)
SELECT 'KG', 'QUILOGRAMA' WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.unidade_medida WHERE unidade_medida = 'KG');
