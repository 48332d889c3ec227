-- Boxes and pallets of the cold rooms reserved for an order item before loading. A box counts
-- one unit; a pallet the units it was reserved with. One box or pallet is held by one active
-- reservation at a time, whichever station reserves it first.

CREATE TABLE IF NOT EXISTS velmo_mat.camara (
  id_camara            numeric(12) PRIMARY KEY,
  codigo_camara        varchar(10),
  descricao            varchar(60) NOT NULL,
  nao_disponivel_venda numeric(1) NOT NULL DEFAULT 0 CHECK (nao_disponivel_venda IN (0, 1))
);

CREATE TABLE IF NOT EXISTS velmo_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric(12) PRIMARY KEY,
  descricao                varchar(60) NOT NULL,
  id_camara                numeric(12) NOT NULL REFERENCES velmo_mat.camara,
  codigo_almoxarifado      numeric(12) REFERENCES velmo_mat.almoxarifado
);
CREATE INDEX IF NOT EXISTS endereco_almoxarifado_camara ON velmo_mat.endereco_almoxarifado (id_camara);

-- SITUACAO "C" closed, "I" in storage: only those are sold from.
CREATE TABLE IF NOT EXISTS velmo_pcp.pallet (
  id_pallet                numeric(12) PRIMARY KEY,
  situacao                 varchar(1),
  id_endereco_almoxarifado numeric(12) REFERENCES velmo_mat.endereco_almoxarifado
);

ALTER TABLE velmo_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_pallet                numeric(12) REFERENCES velmo_pcp.pallet,
  ADD COLUMN IF NOT EXISTS sequencial_produto       numeric(12) REFERENCES velmo_ven.produto,
  ADD COLUMN IF NOT EXISTS quantidade               numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_impressa            timestamp(0),
  ADD COLUMN IF NOT EXISTS data_etiqueta            timestamp(0),
  ADD COLUMN IF NOT EXISTS data_producao            timestamp(0),
  ADD COLUMN IF NOT EXISTS data_validade            timestamp(0),
  ADD COLUMN IF NOT EXISTS id_endereco_almoxarifado numeric(12) REFERENCES velmo_mat.endereco_almoxarifado,
  ADD COLUMN IF NOT EXISTS expedido                 numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelado                numeric(1) NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS lote_entrada_produto ON velmo_pcp.lote_entrada (sequencial_produto);
CREATE INDEX IF NOT EXISTS lote_entrada_pallet ON velmo_pcp.lote_entrada (id_pallet);

-- A separation occurrence of a pallet holds it until it is reversed (DATA_ESTORNO).
CREATE TABLE IF NOT EXISTS velmo_ven.lote_separacao_ocorrencia (
  id_lote_separacao_ocorrencia numeric(12) PRIMARY KEY,
  id_pallet                    numeric(12) NOT NULL REFERENCES velmo_pcp.pallet,
  data_estorno                 timestamp(0)
);
CREATE INDEX IF NOT EXISTS lote_separacao_ocorrencia_pallet ON velmo_ven.lote_separacao_ocorrencia (id_pallet);

ALTER TABLE velmo_ven.parametros ADD COLUMN IF NOT EXISTS id_camara_separacao numeric(12) REFERENCES velmo_mat.camara;
-- TEMPO_INCUBACAO in hours after production; FORMA_MOVIMENTACAO "L" counts a box by its quantity.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS tempo_incubacao    numeric(6),
  ADD COLUMN IF NOT EXISTS principal          numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS forma_movimentacao varchar(1);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_reserva_pallet;
CREATE TABLE IF NOT EXISTS velmo_ven.item_reserva_pallet (
  id_item_reserva_pallet    numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_item_reserva_pallet'),
  sequencial_item_pedido    numeric(12) NOT NULL REFERENCES velmo_ven.item_pedido ON DELETE CASCADE,
  id_pallet                 numeric(12) NOT NULL REFERENCES velmo_pcp.pallet,
  data_reserva              timestamp(0) NOT NULL,
  usuario_reserva           varchar(30) NOT NULL,
  id_lote_separacao_leitura numeric(12),
  data_cancelamento         timestamp(0),
  usuario_cancelamento      varchar(30),
  quantidade_reservada      numeric(15,3) NOT NULL CHECK (quantidade_reservada > 0)
);
CREATE INDEX IF NOT EXISTS item_reserva_pallet_item ON velmo_ven.item_reserva_pallet (sequencial_item_pedido);
CREATE UNIQUE INDEX IF NOT EXISTS item_reserva_pallet_ativa ON velmo_ven.item_reserva_pallet (id_pallet) WHERE data_cancelamento IS NULL;

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_reserva_caixa;
CREATE TABLE IF NOT EXISTS velmo_ven.item_reserva_caixa (
  id_item_reserva_caixa     numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_item_reserva_caixa'),
  sequencial_item_pedido    numeric(12) NOT NULL REFERENCES velmo_ven.item_pedido ON DELETE CASCADE,
  id_lote_entrada           numeric(12) NOT NULL REFERENCES velmo_pcp.lote_entrada,
  data_reserva              timestamp(0) NOT NULL,
  usuario_reserva           varchar(30) NOT NULL,
  id_lote_separacao_leitura numeric(12),
  data_cancelamento         timestamp(0),
  usuario_cancelamento      varchar(30)
);
CREATE INDEX IF NOT EXISTS item_reserva_caixa_item ON velmo_ven.item_reserva_caixa (sequencial_item_pedido);
CREATE UNIQUE INDEX IF NOT EXISTS item_reserva_caixa_ativa ON velmo_ven.item_reserva_caixa (id_lote_entrada) WHERE data_cancelamento IS NULL;
