-- What the billing run reads before it bills a load: the quantities declared for export per
-- order and product, the order-export files of customers, the bank accounts' remittance type
-- and the collection kinds linked to them, the ICMS-ST retained-before rule of a product group
-- with the purchase items that carry it, and the weights of a hook and a pallet that the
-- weighing check adds to the shipped weight.

CREATE TABLE IF NOT EXISTS velmo_ven.item_pedido_exportacao (
  id_item_pedido_exportacao numeric(12) PRIMARY KEY,
  sequencial_pedido         numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  sequencial_produto        numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  quantidade_exportada      numeric(15,3) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_pedido_exportacao_pedido ON velmo_ven.item_pedido_exportacao (sequencial_pedido);

-- COMANDO names the library routine that writes a customer's order-export file.
CREATE TABLE IF NOT EXISTS velmo_ven.arquivo_faturamento (
  id_arquivo_faturamento numeric(12) PRIMARY KEY,
  descricao              varchar(100),
  comando                varchar(100)
);

-- Order-export files waiting to be sent (SITUACAO_ENVIO 0).
CREATE TABLE IF NOT EXISTS velmo_ven.envio_arquivo_faturamento (
  id_envio_arquivo_faturamento numeric(12) PRIMARY KEY,
  sequencial_pedido            numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  situacao_envio               numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS envio_arquivo_faturamento_pedido ON velmo_ven.envio_arquivo_faturamento (sequencial_pedido);

-- Remittance type of a bank account ('PM', 'PA': the bank issues the slips) and the collection
-- kinds an account serves.
ALTER TABLE velmo_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS tipo_remessa varchar(2);
CREATE TABLE IF NOT EXISTS velmo_fin.conta_corrente_especie (
  sequencial_conta_corrente numeric(12) NOT NULL REFERENCES velmo_fin.conta_corrente,
  id_especie_cobranca       numeric(12) NOT NULL REFERENCES velmo_fin.especie_cobranca,
  PRIMARY KEY (sequencial_conta_corrente, id_especie_cobranca)
);

-- ICMS rules of a product group per order category, destination region and tax situation.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_grupo_icms numeric(12);
CREATE TABLE IF NOT EXISTS velmo_ven.item_grupo_icms (
  codigo_grupo_icms           numeric(12) NOT NULL,
  sequencial_categoria_pedido numeric(12) NOT NULL REFERENCES velmo_ven.categoria_pedido,
  destino                     numeric(2) NOT NULL,
  codigo_situacao_tributaria  varchar(3) NOT NULL,
  calcula_icmsst_retido_ant   numeric(1) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria)
);

ALTER TABLE velmo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_material             varchar(20) REFERENCES velmo_mat.material,
  ADD COLUMN IF NOT EXISTS quantidade                  numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido        numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido numeric(15,2);

-- Weight of one hook and of one pallet on a truck (kg), for the shipped weight of a load.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS peso_gancho numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_pallet numeric(15,3);
