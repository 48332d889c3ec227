-- Price tables as the print-parameter dialog reads them: an order's table and the table's
-- currency index (index 1 is the national currency; any other asks for a base date).
CREATE TABLE velmo_ven.tabela_preco (
  sequencial_tabela_preco numeric(12) PRIMARY KEY,
  numero_tabela           varchar(20),
  descricao               varchar(60),
  codigo_empresa          numeric(5),
  codigo_indice           numeric(5)
);
CREATE SEQUENCE velmo_ven.sq_tabela_preco;

ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric(12) REFERENCES velmo_ven.tabela_preco;
CREATE INDEX pedido_tabela_preco_ix ON velmo_ven.pedido (sequencial_tabela_preco);
