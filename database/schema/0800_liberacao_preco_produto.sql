-- The standard products of the release spreadsheet: always listed there, released or not.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_liberacao_preco_produto;
CREATE TABLE IF NOT EXISTS velmo_ven.liberacao_preco_produto (
  id_liberacao_preco_produto numeric(12) PRIMARY KEY,
  sequencial_produto         numeric(12) NOT NULL REFERENCES velmo_ven.produto
);
CREATE INDEX IF NOT EXISTS liberacao_preco_produto_produto ON velmo_ven.liberacao_preco_produto (sequencial_produto);

-- The spreadsheet reads a company's releases of one key over a period.
CREATE INDEX IF NOT EXISTS liberacao_preco_chave
  ON velmo_ven.liberacao_preco (codigo_empresa, codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_produto);
