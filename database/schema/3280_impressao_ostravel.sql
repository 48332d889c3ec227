-- The agricultural-input forms: the rural property a note is addressed to, read through the
-- agriculture schema; the product's own observation printed under its item; the stock movement an
-- order batch was drawn from, and the document (the note's number) that movement is stamped with
-- once the note prints. Every statement can run again on a migrated database and changes nothing then.
CREATE SCHEMA IF NOT EXISTS velmo_agr;
CREATE OR REPLACE VIEW velmo_agr.propriedade_rural AS
  SELECT id_propriedade_rural, nome, endereco, bairro, cidade, cep, uf, inscricao_estadual, telefone
    FROM velmo_coop.propriedade_rural;

ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS observacao varchar(200);

ALTER TABLE velmo_ven.conta_corrente_produto
  ADD COLUMN IF NOT EXISTS documento varchar(20);

ALTER TABLE velmo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(12) REFERENCES velmo_ven.conta_corrente_produto;
CREATE INDEX IF NOT EXISTS item_pedido_lote_conta_corrente ON velmo_ven.item_pedido_lote (sequencial_conta_corrente);
