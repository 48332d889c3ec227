-- The payment supplier's steps around an NF-e send and the slips of return notes: what the
-- customer's credit-analysis type says of notes in FS-DA contingency, the supplier's transaction
-- of an order, when a note's supplier billing was cancelled, the requests made to the supplier,
-- and whether a company makes slips for its return notes.
ALTER TABLE velmo_fin.tipo_analise_credito
  ADD COLUMN IF NOT EXISTS supplier_envio_nfe_fsda numeric(1) DEFAULT 0 CHECK (supplier_envio_nfe_fsda IN (0, 1));

ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS supplier_codigo_transacao varchar(60);

ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS supplier_pay_data_cancelada timestamp(0);

-- One row per request handed to the supplier: R pre-authorisation re-validated, F billing,
-- B slips asked for, C billing cancelled.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_supplier_pay_solicitacao;
CREATE TABLE IF NOT EXISTS velmo_ven.supplier_pay_solicitacao (
  id_supplier_pay_solicitacao numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_supplier_pay_solicitacao'),
  id_nota_fiscal              numeric(12) NOT NULL REFERENCES velmo_nfe.nota_fiscal,
  operacao                    varchar(1) NOT NULL CHECK (operacao IN ('R', 'F', 'B', 'C')),
  codigo_transacao            varchar(60) NOT NULL,
  data                        timestamp(0) NOT NULL DEFAULT velmo.sysdate(),
  usuario                     varchar(30) NOT NULL DEFAULT substr(CURRENT_USER, 1, 30)
);
CREATE INDEX IF NOT EXISTS supplier_pay_solicitacao_nota ON velmo_ven.supplier_pay_solicitacao (id_nota_fiscal);

CREATE TABLE IF NOT EXISTS velmo_mat.parametro_materiais (
  codigo_empresa           numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  devolucao_entrada_boleto numeric(1) DEFAULT 0 CHECK (devolucao_entrada_boleto IN (0, 1))
);
