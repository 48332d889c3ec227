-- What the printed duplicate forms read: the four remark columns of a title's remark row (the
-- fourth an amount), the point-of-sale sale a title came from and the rural property it was
-- made to, the producer's registration of that property, and an order item's contractual
-- discount (the commercial agreement of a rebate).
ALTER TABLE velmo_fin.titulo_receber_observacao
  ADD COLUMN IF NOT EXISTS observacao1 varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao3 varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao4 numeric(15,2),
  ALTER COLUMN observacao SET DEFAULT '';

ALTER TABLE velmo_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20);

CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_venda_pdv;
CREATE TABLE IF NOT EXISTS velmo_fin.venda_pdv (
  id_venda_pdv         numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_venda_pdv'),
  codigo_empresa       numeric(5) REFERENCES velmo_fis.empresa,
  codigo_cliente       numeric(12) REFERENCES velmo_fin.cliente,
  id_propriedade_rural numeric(12) REFERENCES velmo_coop.propriedade_rural,
  data_venda           timestamp(0) NOT NULL DEFAULT velmo.sysdate(),
  valor_total          numeric(15,2)
);
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS id_venda_pdv numeric(12) REFERENCES velmo_fin.venda_pdv;

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS desconto_contratual numeric(7,4) NOT NULL DEFAULT 0;
