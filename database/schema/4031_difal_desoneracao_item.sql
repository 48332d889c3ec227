-- The DIFAL and desonerated ICMS of a purchase item: the company's automatic "DIF (+)", its ICMS
-- benefit codes by CST and EFD adjustment codes by state and entry category, the party's SUFRAMA
-- registration and public-body flag, the item's state resolution, and the desonerated value kept
-- with the four places of its grossed-up formulas.
ALTER TABLE velmo_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS marcar_auto_nota_entrada_difal numeric(1);

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS exige_beneficio_fiscal_icms numeric(1) CHECK (exige_beneficio_fiscal_icms IN (0, 1));

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_empresa_beneficio_icms START 1000;
CREATE TABLE IF NOT EXISTS velmo_fis.empresa_beneficio_icms (
  id_empresa_beneficio_icms  numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fis.sq_empresa_beneficio_icms'),
  codigo_empresa             numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_situacao_tributaria varchar(4) NOT NULL,
  codigo_beneficio           varchar(10) NOT NULL
);
CREATE INDEX IF NOT EXISTS empresa_beneficio_icms_cst ON velmo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria);

-- Purpose 'ID' is the desonerated ICMS.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_categoria_ajustes_efd START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.categoria_ajustes_efd (
  id_categoria_ajustes_efd     numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_categoria_ajustes_efd'),
  uf                           varchar(2) NOT NULL,
  finalidade                   varchar(2) NOT NULL,
  sequencial_categoria_entrada numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  codigo_ajuste                varchar(10) NOT NULL
);
CREATE INDEX IF NOT EXISTS categoria_ajustes_efd_chave
  ON velmo_mat.categoria_ajustes_efd (uf, finalidade, sequencial_categoria_entrada);

ALTER TABLE velmo_mat.fornecedor
  ADD COLUMN IF NOT EXISTS suframa               varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade_suframa timestamp(0),
  ADD COLUMN IF NOT EXISTS orgao_publico         numeric(1) CHECK (orgao_publico IN (0, 1));
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS orgao_publico numeric(1) CHECK (orgao_publico IN (0, 1));

ALTER TABLE velmo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS possui_resolucao_icms_sefaz numeric(1),
  ALTER COLUMN valor_desoneracao TYPE numeric(15,4);
