-- The IPI situation an operation nature gives an imported item by default: accepting the nature
-- as an item's entry CFOP in the first-generation XML import puts it in the item's IPI.
ALTER TABLE velmo_mat.natureza_operacao ADD COLUMN IF NOT EXISTS cst_padrao_ipi varchar(3);
