-- Building loads on the billing screen: the customer's overdue debts (titles and returned
-- cheques), the employee rights the load building reads, the vehicle's default crew, the
-- freight modalities of the NF-e, the lots of the order items and the CT-e orders of a load.

ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);

CREATE TABLE IF NOT EXISTS velmo_fin.motivo_devolucao (
  codigo_motivo_devolucao numeric(5) PRIMARY KEY,
  descricao               varchar(60)
);

CREATE TABLE IF NOT EXISTS velmo_fin.cheque_pre (
  sequencial_cheque_pre numeric(12) PRIMARY KEY,
  codigo_cliente        numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  numero_cheque         numeric(12),
  vencimento            timestamp(0),
  valor                 numeric(15,2),
  data_baixa            timestamp(0),
  codigo_empresa_local  numeric(5) REFERENCES velmo_fis.empresa
);
CREATE INDEX IF NOT EXISTS cheque_pre_cliente ON velmo_fin.cheque_pre (codigo_cliente);

-- TIPO 2: the cheque came back.
CREATE TABLE IF NOT EXISTS velmo_fin.movimento_cheque_pre (
  id_movimento_cheque_pre numeric(12) PRIMARY KEY,
  sequencial_cheque_pre   numeric(12) NOT NULL REFERENCES velmo_fin.cheque_pre,
  codigo_motivo_devolucao numeric(5) REFERENCES velmo_fin.motivo_devolucao,
  tipo                    numeric(2)
);
CREATE INDEX IF NOT EXISTS movimento_cheque_pre_cheque ON velmo_fin.movimento_cheque_pre (sequencial_cheque_pre);

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_cliente_dev_romaneio numeric(1),
  ADD COLUMN IF NOT EXISTS visualizar_pedidos           numeric(1),
  ADD COLUMN IF NOT EXISTS visualiza_pedidos_usuario    numeric(1),
  ADD COLUMN IF NOT EXISTS altera_pedido_aprovado       numeric(1),
  ADD COLUMN IF NOT EXISTS cancelar_pedido              numeric(1),
  ADD COLUMN IF NOT EXISTS visualizar_regioes           numeric(1);

-- The crew a vehicle leaves with unless the load names another.
CREATE TABLE IF NOT EXISTS velmo_ven.parametro_equipamento (
  codigo_equipamento numeric(12) PRIMARY KEY REFERENCES velmo_fro.equipamento,
  codigo_motorista   numeric(12) REFERENCES velmo_rh.funcionario,
  codigo_entregador  numeric(12) REFERENCES velmo_rh.funcionario
);

ALTER TABLE velmo_fro.equipamento
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2);

CREATE TABLE IF NOT EXISTS velmo_fis.modalidade_frete_nfe (
  codigo_modalidade_frete numeric(1) PRIMARY KEY,
  descricao               varchar(60) NOT NULL
);
INSERT INTO velmo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES
  (0, 'Por conta do emitente'), (1, 'Por conta do destinatário'), (2, 'Por conta de terceiros'),
  (3, 'Próprio por conta do remetente'), (4, 'Próprio por conta do destinatário'), (9, 'Sem frete')
ON CONFLICT DO NOTHING;

-- Entry lots of production and the lots an order item was shipped from; a lot may sit on a
-- pallet of the expedition.
CREATE SCHEMA IF NOT EXISTS velmo_pcp;
CREATE TABLE IF NOT EXISTS velmo_pcp.lote_entrada (
  id_lote_entrada     numeric(12) PRIMARY KEY,
  id_pallet_expedicao numeric(12)
);

CREATE TABLE IF NOT EXISTS velmo_ven.item_pedido_lote (
  id_item_pedido_lote    numeric(12) PRIMARY KEY,
  sequencial_item_pedido numeric(12) NOT NULL REFERENCES velmo_ven.item_pedido,
  id_lote_entrada        numeric(12) REFERENCES velmo_pcp.lote_entrada
);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON velmo_ven.item_pedido_lote (sequencial_item_pedido);

-- Suppliers, for the return note of an export warehouse.
CREATE TABLE IF NOT EXISTS velmo_mat.fornecedor (
  codigo_fornecedor numeric(12) PRIMARY KEY,
  id_entidade       numeric(12) REFERENCES velmo_ven.entidade
);
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(12) REFERENCES velmo_mat.fornecedor;

-- CT-e orders: a carrier's (issuer's) order of transport documents with a balance.
CREATE TABLE IF NOT EXISTS velmo_fis.cte_pedido (
  id_cte_pedido          numeric(12) PRIMARY KEY,
  id_entidade_emitente   numeric(12) REFERENCES velmo_ven.entidade,
  situacao               varchar(1),   -- A open, F closed, C cancelled
  valor_total            numeric(15,2) NOT NULL DEFAULT 0,
  valor_utilizado        numeric(15,2) NOT NULL DEFAULT 0
);
