-- The lots a returned item came back in: the lot number and the stock movement it was drawn from,
-- which the return's number is stamped on once the return prints. Every statement can run again on
-- a migrated database and changes nothing then.
CREATE TABLE IF NOT EXISTS velmo_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote numeric(12) PRIMARY KEY,
  id_devolucao_cliente_item      numeric(12) NOT NULL REFERENCES velmo_ven.devolucao_cliente_item ON DELETE CASCADE,
  numero_lote                    varchar(30) NOT NULL,
  sequencial_conta_corrente      numeric(12) REFERENCES velmo_ven.conta_corrente_produto
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_lote_item ON velmo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item);

-- The lot numbers of a returned item, joined by "/" in the order they were recorded (null: none).
CREATE OR REPLACE FUNCTION velmo_ven.pkg_devolucao_cliente_item__numero_lote(p_id_item numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(l.numero_lote, '/' ORDER BY l.id_devolucao_cliente_item_lote) AS varchar)
    FROM velmo_ven.devolucao_cliente_item_lote l
   WHERE l.id_devolucao_cliente_item = p_id_item
$$;

-- The stock movements of a return's lots take the return's number as their document.
CREATE OR REPLACE PROCEDURE velmo_ven.marca_lotes_devolucao(p_id numeric, p_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.conta_corrente_produto cc
     SET documento = CAST(p_nota AS varchar)
    FROM velmo_ven.devolucao_cliente_item_lote l
    JOIN velmo_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_item = l.id_devolucao_cliente_item
   WHERE i.id_devolucao_cliente = p_id
     AND cc.sequencial_conta_corrente_produto = l.sequencial_conta_corrente;
END $$;
