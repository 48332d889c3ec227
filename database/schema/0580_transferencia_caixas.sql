-- Moving shipped boxes between orders: the record of each box's move, the reception
-- consistency rows kept per box by some order categories, the physical receptions that bring
-- cancelled goods back, and the inspection-service number of a box.
ALTER TABLE velmo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_produto        numeric(12) REFERENCES velmo_ven.produto,
  ADD COLUMN IF NOT EXISTS peso                      numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_embalagem            numeric(15,3),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(12),
  ADD COLUMN IF NOT EXISTS data_devolucao            timestamp(0),
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto  numeric(12),
  ADD COLUMN IF NOT EXISTS conta_corrente_cancelada  numeric(1),
  ADD COLUMN IF NOT EXISTS liberado                  numeric(1),
  ADD COLUMN IF NOT EXISTS id_lote_validade          numeric(12),
  ADD COLUMN IF NOT EXISTS usuario_criacao           varchar(30),
  ADD COLUMN IF NOT EXISTS id_item_prateleira        numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado       numeric(12);
CREATE INDEX IF NOT EXISTS item_pedido_lote_caixa ON velmo_ven.item_pedido_lote (numero_caixa);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_controle_etiqueta;
CREATE TABLE IF NOT EXISTS velmo_ven.controle_etiqueta (
  id_controle_etiqueta      numeric(12) PRIMARY KEY,
  numero_caixa              varchar(20) NOT NULL,
  sequencial_pedido_origem  numeric(12) NOT NULL,
  sequencial_pedido_destino numeric(12) NOT NULL,
  data_transferencia        timestamp(0) NOT NULL,
  usuario_transferencia     varchar(30) NOT NULL
);
CREATE INDEX IF NOT EXISTS controle_etiqueta_caixa ON velmo_ven.controle_etiqueta (numero_caixa);

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS gera_consistencia_entrada numeric(1) NOT NULL DEFAULT 0;

CREATE TABLE IF NOT EXISTS velmo_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric(12) PRIMARY KEY,
  sequencial_pedido             numeric(12) NOT NULL,
  numero_caixa                  varchar(20) NOT NULL
);
CREATE INDEX IF NOT EXISTS consistencia_item_recepcao_caixa
  ON velmo_ven.consistencia_item_recepcao (sequencial_pedido, numero_caixa);

-- Physical receptions: goods that came back to the plant ("N" a normal reception), closed
-- when DATA_ENCERRAMENTO is set, tied to the outgoing note they returned.
CREATE TABLE IF NOT EXISTS velmo_ven.recepcao_produto (
  id_recepcao_produto   numeric(12) PRIMARY KEY,
  codigo_empresa        numeric(12) NOT NULL,
  tipo_recepcao         varchar(1) NOT NULL DEFAULT 'N',
  data_recepcao         timestamp(0) NOT NULL,
  data_encerramento     timestamp(0),
  sequencial_nota_saida numeric(12) REFERENCES velmo_mat.nota_saida
);
CREATE TABLE IF NOT EXISTS velmo_ven.item_recepcao_produto (
  id_item_recepcao_produto numeric(12) PRIMARY KEY,
  id_recepcao_produto      numeric(12) NOT NULL REFERENCES velmo_ven.recepcao_produto,
  sequencial_produto       numeric(12) REFERENCES velmo_ven.produto
);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS exige_recepcao_cancelamento numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS realiza_recepcao_auto       numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_ven.romaneio
  ADD COLUMN IF NOT EXISTS expedido numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS modo_embarque varchar(1);

ALTER TABLE velmo_mat.material
  ADD COLUMN IF NOT EXISTS composicao_virtual numeric(1) NOT NULL DEFAULT 0;

-- The inspection-service (SIF) number of a box: its entry batch's, or the production table
-- item's.
CREATE TABLE IF NOT EXISTS velmo_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric(12) PRIMARY KEY,
  sif                varchar(10)
);
ALTER TABLE velmo_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS numero_caixa       varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_sif         varchar(10),
  ADD COLUMN IF NOT EXISTS id_item_tabela_pcp numeric(12) REFERENCES velmo_pcp.item_tabela_pcp;
CREATE INDEX IF NOT EXISTS lote_entrada_caixa ON velmo_pcp.lote_entrada (numero_caixa);
