-- What the supplier-XML import screen reads to load a document: the emitter's entity, supplier
-- and customer framing, the carrier's instalment plan for freight CT-e, and whether the freight
-- financial closing is in use.
ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS simples_nacional numeric(1) NOT NULL DEFAULT 0 CHECK (simples_nacional IN (0, 1));
ALTER TABLE velmo_mat.fornecedor
  ADD COLUMN IF NOT EXISTS natureza_estabelecimento numeric(1) CHECK (natureza_estabelecimento BETWEEN 0 AND 4);
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS id_entidade numeric(12),
  ADD COLUMN IF NOT EXISTS consumidor_final numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS frete numeric(1) NOT NULL DEFAULT 0 CHECK (frete IN (0, 1));
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS utiliza_fechamento_fin_frete numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_fechamento_fin_frete IN (0, 1));

-- A carrier's instalment plan: the rule set it follows and how its instalments are approved
-- ("S": the first of several is pre-approved; "T", the default, none).
ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_transp_parametros_regras numeric(12),
  ADD COLUMN IF NOT EXISTS criterio_aprovacao_parcelas varchar(1) CHECK (criterio_aprovacao_parcelas IN ('S', 'T'));
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_transp_parametros_parcelas START 1000;
CREATE TABLE IF NOT EXISTS velmo_ven.transp_parametros_parcelas (
  id_transp_parametros_parcelas numeric(12) PRIMARY KEY,
  id_transp_parametros_regras   numeric(12) NOT NULL,
  numero                        numeric(3) NOT NULL CHECK (numero > 0),
  percentual                    numeric(7,4) NOT NULL CHECK (percentual >= 0 AND percentual <= 100),
  dias_vencimento               numeric(4) NOT NULL DEFAULT 0,
  UNIQUE (id_transp_parametros_regras, numero)
);

-- The company's NF-e looked up by access key (referenced documents of a CT-e).
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(12),
  ADD COLUMN IF NOT EXISTS tipo_documento varchar(2),
  ADD COLUMN IF NOT EXISTS sequencial_nota numeric(12),
  ADD COLUMN IF NOT EXISTS especie varchar(10),
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS numero_documento numeric(12),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
CREATE INDEX IF NOT EXISTS ix_nota_fiscal_chave_acesso ON velmo_nfe.nota_fiscal (chave_acesso);

-- The materials parameters of a company.
CREATE TABLE IF NOT EXISTS velmo_mat.parametro_materiais (
  codigo_empresa numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao numeric(12);
