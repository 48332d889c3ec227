-- What the body rows of a printed note read: the products' billing and export descriptions and
-- weight unit, an item's own unit, the note's discounts by type, the company's text for notes
-- delivered elsewhere, the delivery place's name and the customer's SUFRAMA registration.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_faturamento varchar(120),
  ADD COLUMN IF NOT EXISTS descricao_exportacao  varchar(120),
  ADD COLUMN IF NOT EXISTS unidade_medida_peso   varchar(6);

ALTER TABLE velmo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);

-- PR promotional, CO granted, ES special, SF ICMS SUFRAMA, IC ICMS waived, SP PIS SUFRAMA,
-- SC COFINS SUFRAMA.
CREATE TABLE IF NOT EXISTS velmo_mat.desconto_nota_saida (
  id_desconto_nota_saida numeric(12) PRIMARY KEY,
  sequencial_nota_saida  numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida ON DELETE CASCADE,
  tipo_desconto          varchar(2) NOT NULL,
  percentual             numeric(7,4),
  valor                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS desconto_nota_saida_nota ON velmo_mat.desconto_nota_saida (sequencial_nota_saida);

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS observacao_local_entrega varchar(200);

ALTER TABLE velmo_fin.local_entrega
  ADD COLUMN IF NOT EXISTS nome varchar(100);

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS suframa               varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade_suframa timestamp(0);

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS valida_suframa numeric(1) NOT NULL DEFAULT 0;
