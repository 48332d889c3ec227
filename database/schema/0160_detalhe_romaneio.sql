-- The load detail: export masks, transport operation types, cargo types, the permissions and
-- configuration it reads, EAN codes of the predominant product, and the slaughter transfer
-- orders that close a load on their own.

CREATE TABLE IF NOT EXISTS velmo_ven.parametro_exportacao (
  codigo_empresa                numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  mascara_certificado_sanitario varchar(60),
  mascara_numero_container      varchar(60)
);

CREATE TABLE IF NOT EXISTS velmo_ven.tipo_operacao_transp (
  id_tipo_operacao_transp   numeric(12) PRIMARY KEY,
  codigo_integracao_multicte varchar(20) NOT NULL,
  descricao                 varchar(100) NOT NULL
);

CREATE TABLE IF NOT EXISTS velmo_fis.tipo_carga (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(100) NOT NULL
);
CREATE OR REPLACE VIEW velmo_fis.v_tipo_carga AS
  SELECT codigo, codigo || ' - ' || descricao descricao FROM velmo_fis.tipo_carga;
INSERT INTO velmo_fis.tipo_carga (codigo, descricao) VALUES
  ('01', 'Granel sólido'), ('02', 'Granel líquido'), ('03', 'Frigorificada'), ('04', 'Conteinerizada'),
  ('05', 'Carga Geral'), ('06', 'Neogranel'), ('07', 'Perigosa (granel sólido)'), ('08', 'Perigosa (granel líquido)'),
  ('09', 'Perigosa (carga frigorificada)'), ('10', 'Perigosa (conteinerizada)'), ('11', 'Perigosa (carga geral)')
ON CONFLICT DO NOTHING;

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_ganchos_roman numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_pallet_roman  numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_fechamento_frete_venda numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS metodo_expedicao         varchar(1),
  ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1),
  ADD COLUMN IF NOT EXISTS mascara_cnpj             varchar(30);

-- EAN codes of a product per company, and the approved ranges of a contract.
CREATE TABLE IF NOT EXISTS velmo_ven.produto_ean (
  sequencial_produto numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  codigo_empresa     numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_ean         varchar(20) NOT NULL,
  natureza           varchar(1) NOT NULL CHECK (natureza IN ('P', 'M')),
  padrao             varchar(2),
  PRIMARY KEY (sequencial_produto, codigo_empresa, codigo_ean)
);
CREATE TABLE IF NOT EXISTS velmo_mat.ean_homologado (
  id_ean_homologado numeric(12) PRIMARY KEY,
  contrato          varchar(13) NOT NULL,
  faixa_inicial     numeric(13) NOT NULL,
  faixa_final       numeric(13) NOT NULL,
  padrao            numeric(2) NOT NULL
);

CREATE TABLE IF NOT EXISTS velmo_pcp.ordem_transferencia (
  id_ordem_transferencia numeric(12) PRIMARY KEY,
  transf_romaneio        numeric(12) REFERENCES velmo_ven.romaneio
);
CREATE INDEX IF NOT EXISTS ordem_transferencia_romaneio ON velmo_pcp.ordem_transferencia (transf_romaneio);

-- What the GTIN of a product is read from.
ALTER TABLE velmo_mat.material
  ADD COLUMN IF NOT EXISTS codigo_barra        varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_material       varchar(1),
  ADD COLUMN IF NOT EXISTS padrao_codigo_barra varchar(2);
