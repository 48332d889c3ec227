-- What the cost distribution of a purchase-note item reads beyond its lines: the assets' company,
-- write-off and cost object, the industrial objects and the service orders of maintenance and of
-- the fleet, the purchase requests that name a service order, and which kind of order a category
-- asks for.
ALTER TABLE velmo_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_empresa      numeric(5),
  ADD COLUMN IF NOT EXISTS data_baixa          timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(12) REFERENCES velmo_ger.objeto_custo;
CREATE INDEX IF NOT EXISTS bem_codigo_bem ON velmo_fis.bem (codigo_bem);
CREATE INDEX IF NOT EXISTS bem_objeto_custo ON velmo_fis.bem (codigo_objeto_custo);

CREATE SCHEMA IF NOT EXISTS velmo_man;
CREATE TABLE IF NOT EXISTS velmo_man.objeto_industria (
  sequencial_objeto_industria numeric(12) PRIMARY KEY,
  descricao                   varchar(100) NOT NULL,
  id_bem                      numeric(12) REFERENCES velmo_fis.bem
);
CREATE INDEX IF NOT EXISTS objeto_industria_bem ON velmo_man.objeto_industria (id_bem);
CREATE TABLE IF NOT EXISTS velmo_man.ordem_servico (
  sequencial_ordem_servico    numeric(12) PRIMARY KEY,
  sequencial_objeto_industria numeric(12) REFERENCES velmo_man.objeto_industria,
  descricao_ordem_servico     varchar(2000),
  data_abertura               timestamp(0) NOT NULL,
  data_encerramento           timestamp(0)
);
CREATE TABLE IF NOT EXISTS velmo_fro.ordem_servico (
  sequencial_ordem_servico numeric(12) PRIMARY KEY,
  codigo_equipamento       numeric(12) NOT NULL REFERENCES velmo_fro.equipamento,
  data_abertura            timestamp(0) NOT NULL,
  data_encerramento        timestamp(0)
);
CREATE INDEX IF NOT EXISTS ordem_servico_frotas_equipamento ON velmo_fro.ordem_servico (codigo_equipamento);

-- The purchase requests of a purchase process; one may be for a maintenance service order.
CREATE TABLE IF NOT EXISTS velmo_mat.solicitacao_compra (
  sequencial_solicitacao_compra numeric(12) PRIMARY KEY,
  ano_processo                  numeric(4) NOT NULL,
  numero_processo               numeric(12) NOT NULL,
  codigo_material               varchar(20) REFERENCES velmo_mat.material,
  sequencial_ordem_servico      numeric(12) REFERENCES velmo_man.ordem_servico,
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES velmo_mat.processo_compra
);
CREATE INDEX IF NOT EXISTS solicitacao_compra_processo ON velmo_mat.solicitacao_compra (ano_processo, numero_processo);

-- The kind of service order the category asks for on each distribution line: 'M' maintenance,
-- 'F' fleet.
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS tipo_os_aplicacao_direta varchar(1) CHECK (tipo_os_aplicacao_direta IN ('M', 'F'));

-- An item's lines are its own, also when another item of the note has the same material and
-- warehouse; lines written before carry no item and belong to the note, material and warehouse.
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_material
  ON velmo_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);

-- The commitments a material group's direct-application items may be charged to: the group's
-- own, its list, or every active one.
ALTER TABLE velmo_mat.grupo
  ADD COLUMN IF NOT EXISTS codigo_empenho               numeric(12) REFERENCES velmo_ger.empenho,
  ADD COLUMN IF NOT EXISTS permite_todas_contas_consumo numeric(1) NOT NULL DEFAULT 0 CHECK (permite_todas_contas_consumo IN (0, 1));
CREATE TABLE IF NOT EXISTS velmo_mat.grupo_objeto_empenho (
  codigo_familia numeric(6) NOT NULL,
  codigo_grupo   numeric(6) NOT NULL,
  codigo_empenho numeric(12) NOT NULL REFERENCES velmo_ger.empenho,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES velmo_mat.grupo
);
