-- The company a cattle purchase order was made for: an entry is linked only to its own company's
-- orders.
ALTER TABLE velmo_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5) REFERENCES velmo_fis.empresa;
CREATE INDEX IF NOT EXISTS ordem_compra_gado_empresa ON velmo_pec.ordem_compra_gado (codigo_empresa);
