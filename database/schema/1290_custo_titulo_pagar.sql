-- The cost distribution of a payable title: its lines over commitments (under the unified chart
-- of accounts, accounting accounts), cost objects and accounting histories, the commitments'
-- groups and their links to cost objects per company, the accounts with the cost objects they
-- take, the cost objects each employee may use, and the accounting parameters.

-- Commitment groups. tipo: D expense, I investment, R revenue.
CREATE TABLE IF NOT EXISTS velmo_ger.grupo_empenho (
  codigo_grupo_empenho numeric(12) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  tipo                 varchar(1) NOT NULL CHECK (tipo IN ('D', 'I', 'R'))
);

ALTER TABLE velmo_ger.empenho
  ADD COLUMN IF NOT EXISTS codigo_grupo_empenho    numeric(12) REFERENCES velmo_ger.grupo_empenho,
  ADD COLUMN IF NOT EXISTS ativo                   numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1) NOT NULL DEFAULT 0 CHECK (tipo_empenho_financeiro IN (0, 1));

ALTER TABLE velmo_ger.objeto_custo
  ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1));

-- The cost objects an employee may use.
CREATE TABLE IF NOT EXISTS velmo_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric(12) NOT NULL REFERENCES velmo_ger.objeto_custo,
  codigo_funcionario  numeric(12) NOT NULL REFERENCES velmo_rh.funcionario ON DELETE CASCADE,
  PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

-- A commitment of a company on a cost object, and the accounting account (its number) it posts to.
CREATE TABLE IF NOT EXISTS velmo_ger.empenho_conta (
  id_empenho_conta    numeric(12) PRIMARY KEY,
  codigo_empenho      numeric(12) NOT NULL REFERENCES velmo_ger.empenho,
  codigo_empresa      numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_objeto_custo numeric(12) NOT NULL REFERENCES velmo_ger.objeto_custo,
  conta               numeric(12),
  UNIQUE (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);

-- The branches of a company: its accounts serve them too.
CREATE TABLE IF NOT EXISTS velmo_fis.filial (
  codigo_empresa        numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_empresa_filial numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

-- The chart of accounts of a company; an account with children is a grouping, never posted to.
CREATE TABLE IF NOT EXISTS velmo_fis.conta_contabil (
  codigo_conta_contabil     numeric(12) PRIMARY KEY,
  codigo_empresa            numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  conta                     numeric(12) NOT NULL,
  descricao                 varchar(100) NOT NULL,
  codigo_conta_contabil_pai numeric(12) REFERENCES velmo_fis.conta_contabil,
  possui_centro_custo       numeric(1) NOT NULL DEFAULT 0 CHECK (possui_centro_custo IN (0, 1)),
  UNIQUE (codigo_empresa, conta)
);
CREATE INDEX IF NOT EXISTS conta_contabil_pai_idx ON velmo_fis.conta_contabil (codigo_conta_contabil_pai);
CREATE INDEX IF NOT EXISTS conta_contabil_conta_idx ON velmo_fis.conta_contabil (conta);

-- The cost objects an account may be apportioned to.
CREATE TABLE IF NOT EXISTS velmo_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(12) NOT NULL REFERENCES velmo_fis.conta_contabil,
  codigo_objeto_custo   numeric(12) NOT NULL REFERENCES velmo_ger.objeto_custo,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

CREATE TABLE IF NOT EXISTS velmo_fis.historico (
  id_historico     numeric(12) PRIMARY KEY,
  codigo_historico numeric(12) NOT NULL UNIQUE,
  descricao        varchar(200) NOT NULL
);

-- Accounting parameters by name.
CREATE TABLE IF NOT EXISTS velmo_fis.parametro_contabil (
  nome    varchar(100) PRIMARY KEY,
  valor_n numeric,
  valor_c varchar(500)
);

CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_custo_titulo_pagar;

-- One distribution line of a payable title. origem "A": made by another process, its
-- commitment and cost object are not changed on the distribution screen.
CREATE TABLE IF NOT EXISTS velmo_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar,
  codigo_empenho          numeric(12),
  codigo_objeto_custo     numeric(12) REFERENCES velmo_ger.objeto_custo,
  valor                   numeric(15,2) DEFAULT 0,
  origem                  varchar(1),
  observacao              varchar(500),
  id_historico            numeric(12) REFERENCES velmo_fis.historico
);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo_idx ON velmo_fin.custo_titulo_pagar (sequencial_titulo_pagar);
