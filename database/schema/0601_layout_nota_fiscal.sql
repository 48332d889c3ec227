-- Report layouts the e-document panels print notes with, found by key or by description, and
-- the data of the VAT-withholding voucher that a layout may print.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_layout_nota_fiscal;
CREATE TABLE IF NOT EXISTS velmo_fis.layout_nota_fiscal (
  id_layout_nota_fiscal numeric(12) PRIMARY KEY,
  descricao             varchar(40),
  layout                text
);
CREATE INDEX IF NOT EXISTS layout_nota_fiscal_descricao ON velmo_fis.layout_nota_fiscal (descricao);

-- The company's voucher layout and withholding rates (percent).
CREATE TABLE IF NOT EXISTS velmo_fis.parametro_retencao_iva (
  codigo_empresa        numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  layout_comprovante    varchar(40),
  percentual_retencao_5  numeric(7,4) NOT NULL DEFAULT 0,
  percentual_retencao_10 numeric(7,4) NOT NULL DEFAULT 0
);

-- One VAT-withholding voucher of a supplier's payment, and the payable titles it covers.
CREATE TABLE IF NOT EXISTS velmo_fis.comprovante_retencao_iva (
  id_relacionamento_retencao_iva numeric(12) PRIMARY KEY,
  codigo_empresa       numeric(5) NOT NULL REFERENCES velmo_fis.parametro_retencao_iva,
  numero_comprovante   varchar(30) NOT NULL,
  data_comprovante     timestamp(0) NOT NULL,
  data_pagamento       timestamp(0),
  codigo_fornecedor    numeric(12) NOT NULL REFERENCES velmo_mat.fornecedor,
  codigo_indice        numeric(12) REFERENCES velmo_fin.indice,
  valor_transacao      numeric(15,2) NOT NULL DEFAULT 0,
  valor_iva_incluido   numeric(15,2) NOT NULL DEFAULT 0,
  valor_total          numeric(15,2) NOT NULL DEFAULT 0,
  valor_retido_5       numeric(15,2) NOT NULL DEFAULT 0,
  valor_retido_10      numeric(15,2) NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS velmo_fis.comprovante_retencao_iva_titulo (
  id_relacionamento_retencao_iva numeric(12) NOT NULL REFERENCES velmo_fis.comprovante_retencao_iva ON DELETE CASCADE,
  id_titulo_pagar                numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar,
  PRIMARY KEY (id_relacionamento_retencao_iva, id_titulo_pagar)
);
