-- What the billing run's follow-up steps read and write: the typing line of a receivable title
-- and of the NF-e it is printed on, and the stock accounts an order item draws from, whose
-- product's material has an EFD item type (a reclassification to post to the webhook service).

ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS linha_digitavel varchar(60);
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS linha_digitavel varchar(60);

CREATE TABLE IF NOT EXISTS velmo_fis.tipo_item_efd (
  codigo_tipo_item_efd varchar(2) PRIMARY KEY,
  descricao            varchar(100)
);
ALTER TABLE velmo_mat.material
  ADD COLUMN IF NOT EXISTS codigo_tipo_item_efd varchar(2) REFERENCES velmo_fis.tipo_item_efd;

-- A product's stock account: the entries an order item is drawn from.
CREATE TABLE IF NOT EXISTS velmo_ven.conta_corrente_produto (
  sequencial_conta_corrente_produto numeric(12) PRIMARY KEY,
  sequencial_produto                numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  codigo_empresa                    numeric(5) REFERENCES velmo_fis.empresa,
  quantidade                        numeric(15,3)
);
CREATE INDEX IF NOT EXISTS conta_corrente_produto_produto ON velmo_ven.conta_corrente_produto (sequencial_produto);
ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS seq_conta_corrente_entrada numeric(12) REFERENCES velmo_ven.conta_corrente_produto;
