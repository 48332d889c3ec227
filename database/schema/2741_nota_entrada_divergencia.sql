-- The divergences the validation of a purchase note records, the purchase console's occurrences
-- that resolve them, the users who may write them off, the approval requests of the divergence
-- workflow and the company settings of the write-off. Every statement can run again on a
-- migrated database and changes nothing then.

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada_divergencia;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia numeric(12) PRIMARY KEY,
  sequencial_nota_entrada     numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  -- "O": an occurrence that must be resolved; "A": an advertence that may be written off.
  tipo                        varchar(1) NOT NULL CHECK (tipo IN ('O', 'A')),
  -- "RF": a physical-reception difference.
  tipo_divergencia            varchar(5),
  descricao                   varchar(500) NOT NULL,
  valor_a                     varchar(100),
  valor_b                     varchar(100),
  -- "R" once resolved.
  situacao                    varchar(1) NOT NULL DEFAULT 'P'
);
CREATE INDEX IF NOT EXISTS nota_entrada_divergencia_nota ON velmo_mat.nota_entrada_divergencia (sequencial_nota_entrada);

-- The kinds of occurrence the purchase console resolves divergences with.
CREATE TABLE IF NOT EXISTS velmo_mat.ocorrencias_compras (
  id_ocorrencia_compra numeric(12) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  ativo                numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada_ocorrencia;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_ocorrencia (
  id_nota_entrada_ocorrencia numeric(12) PRIMARY KEY,
  sequencial_nota_entrada    numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  id_ocorrencia_compra       numeric(12) REFERENCES velmo_mat.ocorrencias_compras,
  data                       timestamp(0) NOT NULL DEFAULT velmo.sysdate(),
  usuario                    varchar(30),
  observacao                 varchar(4000)
);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada_ocorr_item;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_ocorr_item (
  id_nota_entrada_ocorr_item  numeric(12) PRIMARY KEY,
  id_nota_entrada_ocorrencia  numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada_ocorrencia ON DELETE CASCADE,
  id_nota_entrada_divergencia numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada_divergencia ON DELETE CASCADE,
  -- "A": the divergence is accepted (resolved) by the console; "P" pending.
  situacao                    varchar(1) NOT NULL DEFAULT 'P'
);
CREATE INDEX IF NOT EXISTS nota_entrada_ocorr_item_divergencia ON velmo_mat.nota_entrada_ocorr_item (id_nota_entrada_divergencia);

-- The users of a company who may write off the divergences of its purchase notes.
CREATE TABLE IF NOT EXISTS velmo_mat.parametro_materiais_usuario_cp (
  codigo_empresa numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_aprovacao_diverg_workflow;
CREATE TABLE IF NOT EXISTS velmo_mat.aprovacao_divergencia_workflow (
  id_aprovacao_diverg_workflow numeric(12) PRIMARY KEY,
  sequencial_nota_entrada      numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  data                         timestamp(0) NOT NULL,
  usuario                      varchar(30),
  -- "P" pending; answered outside the note screen: "R" rejected, "A" approved, "V" endorsed.
  situacao                     varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'R', 'A', 'V')),
  justificativa                varchar(4000)
);
CREATE INDEX IF NOT EXISTS aprovacao_divergencia_workflow_nota ON velmo_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada);

ALTER TABLE velmo_mat.parametro_materiais
  -- 1: the write-off asks for the login of a user listed for the company.
  ADD COLUMN IF NOT EXISTS permite_baixar_divergencia_ne numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_mat.nota_entrada_parametros
  -- 0: the divergences are written off by hand; other values: through the approval workflow.
  ADD COLUMN IF NOT EXISTS forma_baixar_divergencia numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS versao_controle_estoque numeric(2);
ALTER TABLE velmo_mat.item_entrada
  -- What the clerk notes on an item; the note's payables carry it.
  ADD COLUMN IF NOT EXISTS observacao varchar(500);
