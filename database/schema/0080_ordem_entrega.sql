-- The delivery order of a load: the rural property a note is delivered to (its address and the
-- complement that serves as itinerary), the contact data of the company, the customer and the
-- carrier, the description of a unit and a product's box conversion and packing.
CREATE SCHEMA IF NOT EXISTS velmo_coop;
CREATE TABLE IF NOT EXISTS velmo_coop.propriedade_rural (
  id_propriedade_rural numeric(12) PRIMARY KEY,
  nome                 varchar(100),
  endereco             varchar(100),
  complemento          varchar(200),
  cep                  varchar(9),
  cidade               varchar(60),
  uf                   varchar(2)
);

ALTER TABLE velmo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(12) REFERENCES velmo_coop.propriedade_rural;

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20),
  ADD COLUMN IF NOT EXISTS fax                varchar(20),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_cidade      numeric(12) REFERENCES velmo_fin.cidade;

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS telefone varchar(20);

ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS endereco      varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_cidade numeric(12) REFERENCES velmo_fin.cidade;

CREATE TABLE IF NOT EXISTS velmo_mat.unidade_medida (
  unidade_medida varchar(6) PRIMARY KEY,
  descricao      varchar(60)
);

-- Conversion method 'E': the quantity is divided by the units of a box; otherwise multiplied.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS quantidade_caixa numeric(15,3),
  ADD COLUMN IF NOT EXISTS metodo_conversao varchar(1),
  ADD COLUMN IF NOT EXISTS embalagem        varchar(60);
