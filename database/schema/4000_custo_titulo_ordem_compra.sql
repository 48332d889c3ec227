-- The cost object a company's payables from purchase orders are charged to.
ALTER TABLE velmo_fis.empresa ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(12) REFERENCES velmo_ger.objeto_custo;
