-- The automatic entry-tax rules: one table per tax, each row for an entry category with the
-- refinements a lookup prefers (state pair, establishment nature and framing, fiscal
-- classification, supplier's entity) and its validity; and whether unified purchase notes are
-- in use (read by the DIFAL form choice).
ALTER TABLE velmo.config_velmo ADD COLUMN IF NOT EXISTS ativa_nota_entrada_unificada numeric(1);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_parametro_imp_ent_icms START 1000;
CREATE TABLE IF NOT EXISTS velmo_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms     numeric(12) PRIMARY KEY,
  sequencial_categoria_entrada  numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  uf_origem                     varchar(2) NOT NULL,
  uf_destino                    varchar(2) NOT NULL,
  natureza_estabelecimento      numeric(1) CHECK (natureza_estabelecimento BETWEEN 0 AND 4),
  enquadramento_estabelecimento numeric(1) CHECK (enquadramento_estabelecimento BETWEEN 0 AND 2),
  data_inicial                  timestamp(0),
  data_final                    timestamp(0),
  codigo_natureza_operacao      numeric(11,1),
  codigo_situacao_tributaria    varchar(4),
  aliquota                      numeric(7,4),
  aliquota_reducao              numeric(7,4),
  perc_st_interno               numeric(7,4),
  perc_st_mva                   numeric(7,4),
  perc_st_reducao               numeric(7,4),
  aliquota_diferimento          numeric(7,4),
  usuario_criacao               varchar(30),
  data_criacao                  timestamp(0),
  usuario_alteracao             varchar(30),
  data_alteracao                timestamp(0),
  id_classificacao_fiscal       numeric(12),
  aliquota_diferencial          numeric(7,4),
  credita_icms                  numeric(1),
  credita_icms_st               numeric(1),
  credita_diferencial_aliquota  numeric(1),
  formato_icms_st_retido        varchar(2),
  aliquota_origem               numeric(7,4),
  aliquota_icms_interno         numeric(7,4),
  motivo_reducao_ad_rem         numeric(1),
  aliquota_ad_rem_icms_ret_ant  numeric(15,4),
  aliquota_destino              numeric(7,4),
  difal_forma_calculo           varchar(1),
  CHECK (data_final IS NULL OR data_inicial IS NULL OR data_final >= data_inicial)
);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_icms_categoria
  ON velmo_fis.parametro_imp_ent_icms (sequencial_categoria_entrada, uf_origem, uf_destino);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_parametro_imp_ent_ipi START 1000;
CREATE TABLE IF NOT EXISTS velmo_fis.parametro_imp_ent_ipi (
  id_parametro_imp_ent_ipi      numeric(12) PRIMARY KEY,
  sequencial_categoria_entrada  numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  id_entidade                   numeric(12),
  data_inicial                  timestamp(0),
  data_final                    timestamp(0),
  codigo_situacao_tributaria    varchar(4),
  aliquota                      numeric(7,4),
  usuario_criacao               varchar(30),
  data_criacao                  timestamp(0),
  usuario_alteracao             varchar(30),
  data_alteracao                timestamp(0),
  id_classificacao_fiscal       numeric(12),
  credita_ipi                   numeric(1),
  debita_ipi                    numeric(1),
  CHECK (data_final IS NULL OR data_inicial IS NULL OR data_final >= data_inicial)
);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_ipi_categoria ON velmo_fis.parametro_imp_ent_ipi (sequencial_categoria_entrada);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_parametro_imp_ent_piscofins START 1000;
CREATE TABLE IF NOT EXISTS velmo_fis.parametro_imp_ent_piscofins (
  id_parametro_imp_ent_piscofins numeric(12) PRIMARY KEY,
  sequencial_categoria_entrada   numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  enquadramento_estabelecimento  numeric(1) CHECK (enquadramento_estabelecimento BETWEEN 0 AND 3),
  id_entidade                    numeric(12),
  data_inicial                   timestamp(0),
  data_final                     timestamp(0),
  codigo_base_credito            varchar(2),
  codigo_tipo_credito            varchar(3),
  codigo_situacao_tributaria     varchar(2),
  aliquota_pis                   numeric(7,4),
  aliquota_cofins                numeric(7,4),
  credito_presumido              numeric(1),
  usuario_criacao                varchar(30),
  data_criacao                   timestamp(0),
  usuario_alteracao              varchar(30),
  data_alteracao                 timestamp(0),
  id_classificacao_fiscal        numeric(12),
  credita_pis                    numeric(1),
  credita_cofins                 numeric(1),
  CHECK (data_final IS NULL OR data_inicial IS NULL OR data_final >= data_inicial)
);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_piscofins_categoria ON velmo_fis.parametro_imp_ent_piscofins (sequencial_categoria_entrada);
