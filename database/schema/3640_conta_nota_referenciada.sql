-- What restricts the ledger accounts of a purchase note's cost lines: the accounts a material group
-- posts to for each company (its stock and its stock-expense account), the account a commitment
-- names itself, and the classification the account search shows.
CREATE TABLE IF NOT EXISTS velmo_mat.grupo_conta_contabil (
  codigo_empresa        numeric(5)  NOT NULL REFERENCES velmo_fis.empresa,
  codigo_familia        numeric(6)  NOT NULL,
  codigo_grupo          numeric(6)  NOT NULL,
  conta_estoque         numeric(12) REFERENCES velmo_fis.conta_contabil,
  conta_despesa_estoque numeric(12) REFERENCES velmo_fis.conta_contabil,
  PRIMARY KEY (codigo_empresa, codigo_familia, codigo_grupo),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES velmo_mat.grupo
);
CREATE INDEX IF NOT EXISTS grupo_conta_contabil_despesa ON velmo_mat.grupo_conta_contabil (conta_despesa_estoque);

ALTER TABLE velmo_ger.empenho
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(12) REFERENCES velmo_fis.conta_contabil;

ALTER TABLE velmo_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS classificacao varchar(30);


-- The accounts a related note's distribution uses are looked up per cost line.
CREATE INDEX IF NOT EXISTS nota_entrada_custo_nota_conta ON velmo_mat.nota_entrada_custo (sequencial_nota_entrada, codigo_conta_contabil);
