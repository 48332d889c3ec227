-- What the legacy NF-e text reads of the incoming note of the cooperative members' milk: the milk
-- received on it by material, quantity (litres), price and operation code, and the composition
-- rows of each reception item (fat, protein and other components paid apart).

CREATE TABLE IF NOT EXISTS velmo_coop.item_recebimento (
  id_item_recebimento      numeric(12) PRIMARY KEY,
  sequencial_nota_entrada  numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada,
  codigo_material          varchar(20) NOT NULL REFERENCES velmo_mat.material,
  quantidade               numeric(15,3) NOT NULL DEFAULT 0,
  valor_unitario           numeric(15,4),
  codigo_natureza_operacao numeric(7,3)
);
CREATE INDEX IF NOT EXISTS item_recebimento_nota ON velmo_coop.item_recebimento (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS velmo_coop.item_recebimento_composicao (
  id_item_recebimento_composicao numeric(12) PRIMARY KEY,
  id_item_recebimento            numeric(12) NOT NULL REFERENCES velmo_coop.item_recebimento ON DELETE CASCADE,
  codigo_material                varchar(20) NOT NULL REFERENCES velmo_mat.material,
  quantidade                     numeric(15,3) NOT NULL DEFAULT 0,
  valor_unitario                 numeric(15,4)
);
CREATE INDEX IF NOT EXISTS item_recebimento_composicao_item
  ON velmo_coop.item_recebimento_composicao (id_item_recebimento);
