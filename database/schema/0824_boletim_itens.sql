-- The lines of a return bulletin: what came back, why, and to whom it may be billed again.
ALTER TABLE velmo_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS codigo_empresa     numeric(5),
  ADD COLUMN IF NOT EXISTS operacao           varchar(10),
  ADD COLUMN IF NOT EXISTS tipo_refaturamento varchar(1);
ALTER TABLE velmo_ven.parametros ADD COLUMN IF NOT EXISTS rastreabilidade_refaturamento numeric(1) NOT NULL DEFAULT 0;

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_boletim_ocorrencia_dev_item;
CREATE TABLE IF NOT EXISTS velmo_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_boletim_ocorrencia_dev_item'),
  id_boletim_ocorrencia_dev      numeric(12) NOT NULL REFERENCES velmo_ven.boletim_ocorrencia_dev ON DELETE CASCADE,
  sequencial_produto             numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  sequencial_item_pedido         numeric(12),
  codigo_motivo_devolucao_venda  numeric(12) REFERENCES velmo_ven.motivo_devolucao_venda,
  quantidade                     numeric(15,3) NOT NULL DEFAULT 0,
  peso                           numeric(15,3) NOT NULL DEFAULT 0,
  valor_unitario                 numeric(15,4) NOT NULL DEFAULT 0,
  codigo_unidade_medida          varchar(6),
  cliente_destino_refaturamento  numeric(12)
);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_item_boletim ON velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);
