-- The e-document parameters of each company: the document server's address, group and account,
-- the messenger that carries the documents ("M" the document server, "N" the in-process kit) and
-- the kit's certificate.
CREATE TABLE IF NOT EXISTS velmo_nfe.parametros (
  codigo_empresa      numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  edoc_host           varchar(200),
  edoc_porta          numeric(5),
  edoc_grupo          varchar(60),
  edoc_usuario        varchar(60),
  edoc_senha          varchar(100),
  mensageiro          varchar(1) CHECK (mensageiro IN ('M', 'N')),
  caminho_certificado varchar(500),
  senha_certificado   varchar(100)
);

-- Answers of the taxpayer-registry query, kept a day per CNPJ and state; the database stamps
-- them, so every station reads the same age.
CREATE TABLE IF NOT EXISTS velmo.cache_cadastro (
  cnpj varchar(18) NOT NULL,
  uf   varchar(2) NOT NULL,
  xml  varchar(4000) NOT NULL,
  data timestamp(0) NOT NULL DEFAULT velmo.sysdate()
);
CREATE INDEX IF NOT EXISTS cache_cadastro_cnpj_uf ON velmo.cache_cadastro (cnpj, uf, data);
