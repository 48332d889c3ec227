-- The papers printed with a load's authorised notes: the pallets of each order (pallet voucher),
-- the delivery stubs that came back signed (list of missing stubs), the stub-list parameters of a
-- company, and the return voucher of a customer return (option 'C': credit for the customer).
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_controle_pallet;
CREATE TABLE IF NOT EXISTS velmo_ven.controle_pallet (
  id_controle_pallet  numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_controle_pallet'),
  sequencial_romaneio numeric(12) REFERENCES velmo_ven.romaneio,
  sequencial_pedido   numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  quantidade_pallet   numeric(10) NOT NULL DEFAULT 0 CHECK (quantidade_pallet >= 0),
  usuario             varchar(30),
  data                timestamp(0)
);
CREATE INDEX IF NOT EXISTS controle_pallet_pedido ON velmo_ven.controle_pallet (sequencial_pedido);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_saida_canhoto;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_saida_canhoto (
  id_nota_saida_canhoto numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_nota_saida_canhoto'),
  sequencial_nota_saida numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida ON DELETE CASCADE,
  numero_canhoto        varchar(30),
  data_recebimento      timestamp(0),
  usuario               varchar(30)
);
CREATE INDEX IF NOT EXISTS nota_saida_canhoto_nota ON velmo_mat.nota_saida_canhoto (sequencial_nota_saida);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_canhoto_pendente_fat numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS canhoto_pendente_dias        numeric(5) NOT NULL DEFAULT 0;

ALTER TABLE velmo_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS opcao_devolucao         varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(12) REFERENCES velmo_mat.nota_entrada,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida   numeric(12) REFERENCES velmo_mat.nota_saida,
  ADD COLUMN IF NOT EXISTS voucher_utilizado       numeric(1) NOT NULL DEFAULT 0 CHECK (voucher_utilizado IN (0, 1));
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_entrada ON velmo_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);
