-- Customers abroad are of person type "E": the invoice forms print the zero CNPJ and "ISENTO"
-- for them.
ALTER TABLE velmo_fin.cliente DROP CONSTRAINT IF EXISTS cliente_tipo_pessoa_check;
ALTER TABLE velmo_fin.cliente ADD CONSTRAINT cliente_tipo_pessoa_check CHECK (tipo_pessoa IN ('J', 'F', 'E'));
