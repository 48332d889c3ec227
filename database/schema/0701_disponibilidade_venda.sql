-- The stock allotted for sale: one availability of a company for a date, its products, and each
-- product's share per sales region or sales team (initial and reallocated quantities, sold).
CREATE TABLE IF NOT EXISTS velmo_ven.disponibilidade_venda (
  id_disponibilidade_venda numeric(12) PRIMARY KEY,
  codigo_empresa           numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  data                     timestamp(0) NOT NULL
);
CREATE INDEX IF NOT EXISTS disponibilidade_venda_empresa ON velmo_ven.disponibilidade_venda (codigo_empresa, data);
CREATE TABLE IF NOT EXISTS velmo_ven.disponibilidade_produto (
  id_disponibilidade_produto numeric(12) PRIMARY KEY,
  id_disponibilidade_venda   numeric(12) NOT NULL REFERENCES velmo_ven.disponibilidade_venda ON DELETE CASCADE,
  sequencial_produto         numeric(12) NOT NULL REFERENCES velmo_ven.produto
);
CREATE INDEX IF NOT EXISTS disponibilidade_produto_venda ON velmo_ven.disponibilidade_produto (id_disponibilidade_venda);
CREATE TABLE IF NOT EXISTS velmo_ven.disponibilidade_regiao (
  id_disponibilidade_produto numeric(12) NOT NULL REFERENCES velmo_ven.disponibilidade_produto ON DELETE CASCADE,
  sequencial_regiao_venda    numeric(12) NOT NULL REFERENCES velmo_fin.regiao_venda,
  quantidade_inicial         numeric(15,3),
  quantidade_realocada       numeric(15,3),
  vendido                    numeric(15,3),
  PRIMARY KEY (id_disponibilidade_produto, sequencial_regiao_venda)
);
CREATE TABLE IF NOT EXISTS velmo_ven.disponibilidade_equipe_venda (
  id_disponibilidade_produto numeric(12) NOT NULL REFERENCES velmo_ven.disponibilidade_produto ON DELETE CASCADE,
  id_equipe_venda            numeric(12) NOT NULL REFERENCES velmo_ven.equipe_venda (id_equipe_venda),
  quantidade_inicial         numeric(15,3),
  quantidade_realocada       numeric(15,3),
  vendido                    numeric(15,3),
  PRIMARY KEY (id_disponibilidade_produto, id_equipe_venda)
);
