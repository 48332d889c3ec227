-- Each distribution row gets its own key: the order detail's grid writes a row's quantities by it.
ALTER TABLE velmo_ven.pedido_distribuicao_rede
  ALTER COLUMN id_pedido_distribuicao_rede SET DEFAULT nextval('velmo_ven.sq_pedido_distribuicao_rede');
UPDATE velmo_ven.pedido_distribuicao_rede
   SET id_pedido_distribuicao_rede = nextval('velmo_ven.sq_pedido_distribuicao_rede')
 WHERE id_pedido_distribuicao_rede IS NULL;
ALTER TABLE velmo_ven.pedido_distribuicao_rede ALTER COLUMN id_pedido_distribuicao_rede SET NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS pedido_distribuicao_rede_id ON velmo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede);
