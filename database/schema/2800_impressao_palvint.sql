-- What the Palvint forms read beyond the other forms: the products an export container carries,
-- the container's exchange rate and the currency of its sales order, the sales order of an export
-- invoice. Every statement can run again on a migrated database and changes nothing then.

ALTER TABLE velmo_ven.container
  ADD COLUMN IF NOT EXISTS valor_taxa_cambio numeric(15,6);
ALTER TABLE velmo_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS codigo_moeda numeric(12) REFERENCES velmo_fin.indice;
ALTER TABLE velmo_ven.invoice
  ADD COLUMN IF NOT EXISTS id_ordem_venda numeric(12) REFERENCES velmo_ven.ordem_venda;

CREATE TABLE IF NOT EXISTS velmo_ven.container_produto (
  id_container_produto numeric(12) PRIMARY KEY,
  id_container         numeric(12) NOT NULL REFERENCES velmo_ven.container,
  sequencial_produto   numeric(12) REFERENCES velmo_ven.produto,
  quantidade           numeric(15,3),
  peso                 numeric(15,3)
);
CREATE INDEX IF NOT EXISTS container_produto_container ON velmo_ven.container_produto (id_container);
