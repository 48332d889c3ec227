-- The newest earlier entry item of a supplier's material and CFOP: the supplier's notes walked
-- newest first, each asked for the item by its key, so the import reads the supplier's latest
-- notes rather than every item of its history.
CREATE INDEX IF NOT EXISTS nota_entrada_fornecedor_entrada
    ON velmo_mat.nota_entrada (codigo_fornecedor, data_entrada DESC NULLS LAST, sequencial_nota_entrada DESC);
CREATE INDEX IF NOT EXISTS item_entrada_nota_material_cfop
    ON velmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_natureza_operacao);
