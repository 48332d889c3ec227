-- Trip monitoring on Ravex over REST: the platform's ids kept on the system's own rows (customer
-- types, customers and delivery places with their state and city, products, order items, fleet
-- types, owners and vehicles), the coordinates of customers and delivery places (as their records
-- keep them, in text), the vehicle data the platform wants, and the routing return that
-- turns the routes Ravex planned into new loads.
ALTER TABLE velmo_fin.tipo_cliente
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS id_uf_ravex         varchar(60),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex     varchar(60),
  ADD COLUMN IF NOT EXISTS latitude            varchar(20),
  ADD COLUMN IF NOT EXISTS longitude           varchar(20);

ALTER TABLE velmo_fin.local_entrega
  ADD COLUMN IF NOT EXISTS id_uf_ravex     varchar(60),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex varchar(60),
  ADD COLUMN IF NOT EXISTS latitude        varchar(20),
  ADD COLUMN IF NOT EXISTS longitude       varchar(20);

ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);

-- Capacity in kilograms is capacidade_kg; in cubic metres capacidade_m3.
ALTER TABLE velmo_fro.tipo_frota
  ADD COLUMN IF NOT EXISTS capacidade_m3       numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);

CREATE TABLE IF NOT EXISTS velmo_fro.proprietario (
  codigo_proprietario numeric(12) PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  cnpj_cpf            varchar(14)
);
ALTER TABLE velmo_fro.proprietario
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);

CREATE TABLE IF NOT EXISTS velmo_fis.bem (
  id_bem            numeric(12) PRIMARY KEY,
  numero_patrimonio varchar(30)
);

CREATE TABLE IF NOT EXISTS velmo_fro.modelo (
  codigo_modelo numeric(12) PRIMARY KEY,
  descricao     varchar(60)
);

ALTER TABLE velmo_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_proprietario numeric(12) REFERENCES velmo_fro.proprietario,
  ADD COLUMN IF NOT EXISTS id_bem              numeric(12) REFERENCES velmo_fis.bem,
  ADD COLUMN IF NOT EXISTS codigo_modelo       numeric(12) REFERENCES velmo_fro.modelo,
  ADD COLUMN IF NOT EXISTS tara                numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);

-- The row of an order sent to an outside planner: E sent; F the order's state then.
ALTER TABLE velmo_ven.pedido_integracao
  ADD COLUMN IF NOT EXISTS situacao_pedido varchar(2),
  ADD COLUMN IF NOT EXISTS nome_arquivo    varchar(200);
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_pedido_integracao;

-- One imported route, the orders linked to its load, and a route refused for its vehicle.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_retorno_roteirizador;
CREATE TABLE IF NOT EXISTS velmo_ven.retorno_roteirizador (
  id_retorno_roteirizador numeric(12) PRIMARY KEY,
  codigo_empresa          numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  data_importacao         timestamp(0) NOT NULL,
  nome_arquivo            varchar(200),
  situacao                varchar(1) NOT NULL DEFAULT 'F'
);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_retorno_roteirizador_pedido;
CREATE TABLE IF NOT EXISTS velmo_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric(12) PRIMARY KEY,
  id_retorno_roteirizador        numeric(12) NOT NULL REFERENCES velmo_ven.retorno_roteirizador,
  codigo_empresa                 numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  placa                          varchar(10),
  ordem_carregamento             numeric(5),
  sequencial_pedido              numeric(12) NOT NULL REFERENCES velmo_ven.pedido
);
ALTER TABLE velmo_ven.retorno_roteirizador_pedido
  ADD COLUMN IF NOT EXISTS placa              varchar(10),
  ADD COLUMN IF NOT EXISTS ordem_carregamento numeric(5);
CREATE INDEX IF NOT EXISTS retorno_roteirizador_pedido_ret ON velmo_ven.retorno_roteirizador_pedido (id_retorno_roteirizador);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_retorno_roteirizador_incon;
CREATE TABLE IF NOT EXISTS velmo_ven.retorno_roteirizador_inconsis (
  id_inconsistencia        numeric(12) PRIMARY KEY,
  sequencial_romaneio      numeric(12),
  descricao_inconsistencia varchar(200) NOT NULL,
  codigo_empresa           numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  data_importacao          timestamp(0) NOT NULL,
  sequencial_pedido        numeric(12),
  placa                    varchar(10)
);

-- The columns a load made from a route is written with.
ALTER TABLE velmo_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_retorno_roteirizador numeric(12) REFERENCES velmo_ven.retorno_roteirizador,
  ADD COLUMN IF NOT EXISTS frete                   varchar(1),
  ADD COLUMN IF NOT EXISTS vale                    numeric(1),
  ADD COLUMN IF NOT EXISTS sobra                   numeric(1),
  ADD COLUMN IF NOT EXISTS em_expedicao            numeric(1),
  ADD COLUMN IF NOT EXISTS impresso_faturamento    numeric(1),
  ADD COLUMN IF NOT EXISTS impresso_estoque        numeric(1),
  ADD COLUMN IF NOT EXISTS nao_possui_bo           numeric(1),
  ADD COLUMN IF NOT EXISTS nao_possui_cheque       numeric(1),
  ADD COLUMN IF NOT EXISTS pagar_descarga          numeric(1),
  ADD COLUMN IF NOT EXISTS expedicao_palm          numeric(1);
