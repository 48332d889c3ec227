-- Items shipped without a reader: customer credit, its replicated history, and the boxes read
-- from the weighing files.
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS limite_credito numeric(15,2);

-- The credit position of a customer as the replication last brought it.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_historico_limite_credito_rpl;
CREATE TABLE IF NOT EXISTS velmo_ven.historico_limite_credito_rpl (
  id_historico_limite_credito_rpl numeric(12) PRIMARY KEY,
  codigo_cliente                  numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  codigo_empresa_local            numeric(5) REFERENCES velmo_fis.empresa,
  data_atualizacao                timestamp(0) NOT NULL,
  valor_limite_credito            numeric(15,2) NOT NULL DEFAULT 0,
  valor_debito_financeiro         numeric(15,2) NOT NULL DEFAULT 0,
  valor_debito_pedidos_pendentes  numeric(15,2) NOT NULL DEFAULT 0,
  observacao_atualizacao          varchar(200),
  situacao_atualizacao            numeric(1) NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS historico_limite_credito_rpl_cliente
  ON velmo_ven.historico_limite_credito_rpl (codigo_cliente, data_atualizacao, id_historico_limite_credito_rpl);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_pedido_lote;
ALTER TABLE velmo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS id_lote           varchar(60),
  ADD COLUMN IF NOT EXISTS numero_caixa      varchar(20),
  ADD COLUMN IF NOT EXISTS data_producao     timestamp(0),
  ADD COLUMN IF NOT EXISTS quantidade        numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_movimentacao timestamp(0);

-- The folder the weighing program writes the box files into (empty: the temporary folder).
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS pasta_arquivos_pesos varchar(260);

-- The packaging weight of one unit of a product (the other branches' item tab subtracts it).
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS peso_embalagem numeric(15,3);
