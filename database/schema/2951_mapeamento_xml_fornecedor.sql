-- What supplier-XML imports learn, per entry category: the entry CFOP of a supplier's CFOP, the
-- entry ICMS, IPI and PIS/COFINS situations of the supplier's ones, and the material, unit and
-- taxes of a freight component by its name. The saves keep one row per category and "DE" value;
-- the mapping pass reads the "PARA" value.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_depara_natureza_operacao START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.depara_natureza_operacao (
  id_depara_natureza_operacao   numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_depara_natureza_operacao'),
  sequencial_categoria_entrada  numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  codigo_natureza_operacao_de   varchar(4) NOT NULL,
  codigo_natureza_operacao_para varchar(4)
);
CREATE INDEX IF NOT EXISTS ix_depara_natureza_operacao ON velmo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_depara_situacao_tributaria START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.depara_situacao_tributaria (
  id_depara_st                 numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_depara_situacao_tributaria'),
  sequencial_categoria_entrada numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  codigo_st_de                 varchar(4) NOT NULL,
  codigo_st_para               varchar(4)
);
CREATE INDEX IF NOT EXISTS ix_depara_situacao_tributaria ON velmo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_depara_st_ipi START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.depara_situacao_tributaria_ipi (
  id_depara_st_ipi             numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_depara_st_ipi'),
  sequencial_categoria_entrada numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  codigo_situacao_ipi_de       varchar(3) NOT NULL,
  codigo_situacao_ipi_para     varchar(3)
);
CREATE INDEX IF NOT EXISTS ix_depara_situacao_tributaria_ipi ON velmo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_depara_st_pis_cofins START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.depara_st_pis_cofins (
  id_depara_st_pis_cofins      numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_depara_st_pis_cofins'),
  sequencial_categoria_entrada numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  codigo_st_pis_cofins_de      varchar(3) NOT NULL,
  codigo_st_pis_cofins_para    varchar(3)
);
CREATE INDEX IF NOT EXISTS ix_depara_st_pis_cofins ON velmo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_parametro_import_xml_cte START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.parametro_import_xml_cte (
  id_parametro_import_xml_cte  numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_parametro_import_xml_cte'),
  sequencial_categoria_entrada numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  material_descricao_de        varchar(100) NOT NULL,
  codigo_material              numeric(12),
  unidade_medida               varchar(6),
  cst_icms                     varchar(4),
  aliquota_icms                numeric(7,4),
  cst_ipi                      varchar(3),
  aliquota_ipi                 numeric(7,4),
  cst_pis_cofins               varchar(3),
  aliquota_pis                 numeric(7,4),
  aliquota_cofins              numeric(7,4)
);
CREATE INDEX IF NOT EXISTS ix_parametro_import_xml_cte ON velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, upper(material_descricao_de));
