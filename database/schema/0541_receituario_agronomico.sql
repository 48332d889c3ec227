-- Agronomic prescriptions: the agronomists with their professional records (ART), the rules of
-- a product for a crop and pest, and the prescriptions issued for the items of outgoing notes.
CREATE SCHEMA IF NOT EXISTS velmo_agr;

CREATE TABLE IF NOT EXISTS velmo_agr.cultura (
  id_cultura numeric(12) PRIMARY KEY,
  descricao  varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS velmo_agr.praga (
  id_praga    numeric(12) PRIMARY KEY,
  nome_comum  varchar(100) NOT NULL,
  nome_cientifico varchar(100)
);

CREATE TABLE IF NOT EXISTS velmo_agr.agronomo (
  id_agronomo numeric(12) PRIMARY KEY,
  nome        varchar(100) NOT NULL,
  endereco    varchar(150),
  cpf         varchar(14),
  crea        varchar(20),
  visto       varchar(20)
);

CREATE TABLE IF NOT EXISTS velmo_agr.agronomo_art (
  id_agronomo_art numeric(12) PRIMARY KEY,
  id_agronomo     numeric(12) NOT NULL REFERENCES velmo_agr.agronomo,
  numero_art      numeric(15) NOT NULL,
  encerrado       numeric(1) NOT NULL DEFAULT 0 CHECK (encerrado IN (0, 1))
);
CREATE INDEX IF NOT EXISTS agronomo_art_agronomo ON velmo_agr.agronomo_art (id_agronomo);

-- The prescription rule of a product for a crop and a pest: the dose is per area unit.
CREATE TABLE IF NOT EXISTS velmo_agr.receituario (
  id_receituario         numeric(12) PRIMARY KEY,
  sequencial_produto     numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  id_cultura             numeric(12) NOT NULL REFERENCES velmo_agr.cultura,
  id_praga               numeric(12) NOT NULL REFERENCES velmo_agr.praga,
  formulacao             varchar(60),
  modalidade_aplicacao   varchar(60),
  unidade_medida_area    varchar(6),
  descricao_unidade_area varchar(30),
  dosagem                numeric(15,4) NOT NULL CHECK (dosagem > 0),
  unidade_dosagem        varchar(6),
  concentracao           varchar(60),
  epoca_aplicacao        varchar(100),
  intervalo_seguranca    varchar(60),
  numero_aplicacao       numeric(3),
  manejo                 text,
  recomendacao           text
);
CREATE INDEX IF NOT EXISTS receituario_produto ON velmo_agr.receituario (sequencial_produto, id_cultura);

CREATE SEQUENCE IF NOT EXISTS velmo_agr.sq_emissao_receituario;
CREATE SEQUENCE IF NOT EXISTS velmo_agr.sq_numero_receita;
CREATE TABLE IF NOT EXISTS velmo_agr.emissao_receituario (
  id_emissao_receituario numeric(12) PRIMARY KEY,
  numero_receita         numeric(12) NOT NULL,
  id_receituario         numeric(12) NOT NULL REFERENCES velmo_agr.receituario,
  id_agronomo_art        numeric(12) NOT NULL REFERENCES velmo_agr.agronomo_art,
  id_item_saida_produto  numeric(12) NOT NULL REFERENCES velmo_ven.item_saida_produto,
  data_emissao           timestamp(0) NOT NULL
);
CREATE INDEX IF NOT EXISTS emissao_receituario_item ON velmo_agr.emissao_receituario (id_item_saida_produto);

-- The crop an ordered item is for.
ALTER TABLE velmo_ven.item_pedido ADD COLUMN IF NOT EXISTS id_cultura numeric(12) REFERENCES velmo_agr.cultura;
