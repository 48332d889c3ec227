-- A customer's delivery places other than its main address; an order names one of them, or
-- none for the main address.
CREATE SEQUENCE velmo_fin.sq_local_entrega;
CREATE TABLE velmo_fin.local_entrega (
  sequencial_local_entrega numeric(12) PRIMARY KEY,
  codigo_cliente           numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  endereco                 varchar(100),
  numero                   varchar(10),
  bairro                   varchar(60),
  codigo_cidade            numeric(12) REFERENCES velmo_fin.cidade,
  cep                      varchar(9)
);
CREATE INDEX local_entrega_cliente ON velmo_fin.local_entrega (codigo_cliente);

ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega numeric(12) REFERENCES velmo_fin.local_entrega;
