-- What the supplier-XML import screen reads to load a document: the emitter's entity, supplier
-- and customer framing, the freight categories, the company's NF-e by access key.
ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS simples_nacional numeric(1) NOT NULL DEFAULT 0 CHECK (simples_nacional IN (0, 1));
ALTER TABLE velmo_mat.fornecedor
  ADD COLUMN IF NOT EXISTS natureza_estabelecimento numeric(1) CHECK (natureza_estabelecimento BETWEEN 0 AND 4);
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS id_entidade numeric(12),
  ADD COLUMN IF NOT EXISTS consumidor_final numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS frete numeric(1) NOT NULL DEFAULT 0 CHECK (frete IN (0, 1));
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
