-- A goods return recorded against its order: its note, reason, type (D, R, B, O, Q) and the
-- other sale that takes the abatement; the items it returned (what the order received back, so
-- that cancelling the return can take it away again); the payable titles that paid it back; the
-- distribution of a grouped order; and the work list of the goods-return screen.
ALTER TABLE velmo_ven.devolucao_pedido
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida        numeric(12) REFERENCES velmo_mat.nota_saida,
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao      numeric(12) REFERENCES velmo_ven.motivo_devolucao_venda,
  ADD COLUMN IF NOT EXISTS tipo_devolucao               varchar(1) CHECK (tipo_devolucao IN ('D', 'R', 'B', 'O', 'Q')),
  ADD COLUMN IF NOT EXISTS sequencial_pedido_abatimento numeric(12) REFERENCES velmo_ven.pedido;
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_devolucao_pedido;

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_devolvida numeric(15,3) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_devolucao   numeric(15,2) NOT NULL DEFAULT 0;

CREATE TABLE IF NOT EXISTS velmo_ven.item_devolucao_pedido (
  id_devolucao_pedido     numeric(12) NOT NULL REFERENCES velmo_ven.devolucao_pedido ON DELETE CASCADE,
  sequencial_item_pedido  numeric(12) NOT NULL REFERENCES velmo_ven.item_pedido,
  codigo_motivo_devolucao numeric(12) REFERENCES velmo_ven.motivo_devolucao_venda,
  quantidade_devolvida    numeric(15,3) NOT NULL CHECK (quantidade_devolvida >= 0),
  desconto                numeric(15,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (id_devolucao_pedido, sequencial_item_pedido)
);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_devolucao_pedido_pagar;
CREATE TABLE IF NOT EXISTS velmo_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar numeric(12) PRIMARY KEY,
  id_devolucao_pedido       numeric(12) NOT NULL REFERENCES velmo_ven.devolucao_pedido,
  sequencial_titulo_pagar   numeric(12) NOT NULL
);

CREATE TABLE IF NOT EXISTS velmo_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric(12) PRIMARY KEY,
  sequencial_pedido      numeric(12) NOT NULL REFERENCES velmo_ven.pedido ON DELETE CASCADE
);
ALTER TABLE velmo_ven.item_distribuicao_pedido
  ADD COLUMN IF NOT EXISTS id_distribuicao_pedido numeric(12) REFERENCES velmo_ven.distribuicao_pedido ON DELETE CASCADE,
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(12);

CREATE TABLE IF NOT EXISTS velmo_ven.temp_item_pedido (
  id_temp_item_pedido numeric(12) PRIMARY KEY,
  sequencial_pedido   numeric(12) NOT NULL,
  sequencial_produto  numeric(12) NOT NULL,
  quantidade          numeric(15,3) NOT NULL DEFAULT 0,
  desconto            numeric(15,2) NOT NULL DEFAULT 0,
  total_desconto      numeric(15,2) NOT NULL DEFAULT 0
);
