-- Whether an order category's customers, and its remittance customers, are checked at the tax
-- authority: 1 yes, 0 no, null unset (the billing check reads it as yes, the expedition check
-- reads the remittance customer's unset as no).
ALTER TABLE velmo_ven.categoria_pedido
  ALTER COLUMN consulta_sit_cliente_sefaz DROP NOT NULL,
  ALTER COLUMN gerar_nota_remessa DROP NOT NULL;

-- What happened with a customer: here, each automatic registry check, with its answer.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_ocorrencia_cliente;
CREATE TABLE IF NOT EXISTS velmo_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric(12) PRIMARY KEY,
  codigo_cliente                numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  data                          timestamp(0) NOT NULL,
  tipo_consulta                 varchar(1),
  tipo_ocorrencia               numeric(2),
  historico                     varchar(4000),
  data_criacao                  timestamp(0),
  usuario                       varchar(30),
  arquivo                       text,
  nome_arquivo                  varchar(100)
);
CREATE INDEX IF NOT EXISTS ocorrencia_cliente_cliente ON velmo_fin.ocorrencia_cliente (codigo_cliente);

-- Blocks ("B") and releases of a customer; the latest row (by date, then id) is in force.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_historico_bloqueio_cliente;
CREATE TABLE IF NOT EXISTS velmo_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric(12) PRIMARY KEY,
  codigo_cliente        numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  data                  timestamp(0) NOT NULL,
  tipo                  varchar(1) NOT NULL,
  motivo                varchar(200),
  usuario               varchar(30),
  tipo_motivo           numeric(3)
);
CREATE INDEX IF NOT EXISTS historico_bloqueio_cliente_ultimo
  ON velmo_fin.historico_bloqueio_cliente (codigo_cliente, data DESC, id_historico_bloqueio DESC);

-- The right to release a load whose customers could not be checked (1 = allowed).
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS libera_pedido_sem_sintegra numeric(1);
