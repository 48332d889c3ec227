-- What the reclassification webhook reads of the four documents that change a stock's product:
-- production tables with their orders, items and input batches (kinds "OP" and "EP"), the
-- deboning weighings and the stock movements of a table by movement type ("EP"), and the
-- reception of an incoming note with the weights, quantities and warehouses of its items ("NF").
CREATE TABLE IF NOT EXISTS velmo_pcp.tabela_pcp (
  id_tabela_pcp  numeric(12) PRIMARY KEY,
  codigo_empresa numeric(12) NOT NULL,
  data_criacao   timestamp(0) NOT NULL,
  operacao       varchar(1)
);
CREATE TABLE IF NOT EXISTS velmo_pcp.ordem_producao (
  id_ordem_producao  numeric(12) PRIMARY KEY,
  id_tabela_pcp      numeric(12) NOT NULL REFERENCES velmo_pcp.tabela_pcp,
  sequencial_produto numeric(12) NOT NULL REFERENCES velmo_ven.produto
);
CREATE INDEX IF NOT EXISTS ordem_producao_tabela ON velmo_pcp.ordem_producao (id_tabela_pcp);
ALTER TABLE velmo_pcp.item_tabela_pcp
  ADD COLUMN IF NOT EXISTS id_tabela_pcp      numeric(12) REFERENCES velmo_pcp.tabela_pcp,
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(12) REFERENCES velmo_ven.produto;
CREATE INDEX IF NOT EXISTS item_tabela_pcp_tabela ON velmo_pcp.item_tabela_pcp (id_tabela_pcp);
ALTER TABLE velmo_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS peso                numeric(15,3),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(12);
CREATE INDEX IF NOT EXISTS lote_entrada_item_tabela ON velmo_pcp.lote_entrada (id_item_tabela_pcp);

CREATE TABLE IF NOT EXISTS velmo_pec.pesagem_desossa (
  id_pesagem_desossa  numeric(12) PRIMARY KEY,
  id_ordem_producao   numeric(12) NOT NULL REFERENCES velmo_pcp.ordem_producao,
  sequencial_produto  numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  peso                numeric(15,3) NOT NULL,
  codigo_almoxarifado numeric(12)
);
CREATE INDEX IF NOT EXISTS pesagem_desossa_ordem ON velmo_pec.pesagem_desossa (id_ordem_producao);

-- Movement types of the product accounts: classification ("R" reclassification) and operation
-- ("E" entry, "S" exit).
CREATE TABLE IF NOT EXISTS velmo_ven.tipo_movimento_produto (
  codigo_tipo_movimento numeric(6) PRIMARY KEY,
  descricao             varchar(60) NOT NULL,
  classificacao         varchar(1),
  operacao              varchar(1) NOT NULL CHECK (operacao IN ('E', 'S'))
);
ALTER TABLE velmo_ven.conta_corrente_produto
  ADD COLUMN IF NOT EXISTS id_tabela_pcp         numeric(12) REFERENCES velmo_pcp.tabela_pcp,
  ADD COLUMN IF NOT EXISTS codigo_tipo_movimento numeric(6) REFERENCES velmo_ven.tipo_movimento_produto,
  ADD COLUMN IF NOT EXISTS quantidade_peso       numeric(15,3),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado   numeric(12);
CREATE INDEX IF NOT EXISTS conta_corrente_produto_tabela ON velmo_ven.conta_corrente_produto (id_tabela_pcp);

-- The incoming note a reception belongs to (number, series, supplier), and what each received
-- item weighs, counts and where it is stored.
ALTER TABLE velmo_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS nota_entrada      numeric(12),
  ADD COLUMN IF NOT EXISTS serie             varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(12);
CREATE INDEX IF NOT EXISTS recepcao_produto_nota ON velmo_ven.recepcao_produto (nota_entrada, codigo_fornecedor);
ALTER TABLE velmo_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS peso                numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade          numeric(15,3),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(12);
-- A product whose shipped quantity is not counted (0) moves as one unit per item.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS conta_quantidade_expedida numeric(1) NOT NULL DEFAULT 1;
