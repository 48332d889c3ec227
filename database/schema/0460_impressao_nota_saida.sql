-- Customers abroad are of person type "E": the invoice forms print the zero CNPJ and "ISENTO"
-- for them.
ALTER TABLE velmo_fin.cliente DROP CONSTRAINT IF EXISTS cliente_tipo_pessoa_check;
ALTER TABLE velmo_fin.cliente ADD CONSTRAINT cliente_tipo_pessoa_check CHECK (tipo_pessoa IN ('J', 'F', 'E'));

-- The invoicing types and the printer port their notes print on (3 normal, 4 the "NS" notes of
-- category 99, 5 the "NA" notes of category 150).
CREATE TABLE IF NOT EXISTS velmo_ven.tipo_faturamento (
  id_tipo_faturamento numeric(12) PRIMARY KEY,
  descricao           varchar(60),
  porta_impressora    varchar(100)
);
