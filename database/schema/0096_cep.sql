-- Postal codes learnt from the postal-code service, with the city each belongs to. A city the
-- service names and the table lacks is created with a new key, which is also its code.
ALTER TABLE velmo_fin.cidade
  ADD COLUMN IF NOT EXISTS codigo numeric(12);

CREATE TABLE velmo_fin.cep (
  cep            varchar(9) PRIMARY KEY,   -- "99999-999"
  logradouro     varchar(100),
  codigo_cidade  numeric(12) NOT NULL REFERENCES velmo_fin.cidade,
  bairro         varchar(100)
);
CREATE INDEX cep_codigo_cidade ON velmo_fin.cep (codigo_cidade);
