-- What the distribution notes of a butcher load read and write: the lots' weights and their
-- note item, product substitutes, reference prices, note discounts, customers' attachments and
-- the order view of the screen.
ALTER TABLE velmo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS peso                  numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_embalagem        numeric(15,3),
  ADD COLUMN IF NOT EXISTS distribuido           numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric(12) REFERENCES velmo_ven.item_saida_produto;
-- A lot is free (not distributed, no item) or distributed with its item.
ALTER TABLE velmo_ven.item_pedido_lote
  ADD CONSTRAINT item_pedido_lote_distribuido
    CHECK ((distribuido = 0 AND id_item_saida_produto IS NULL) OR (distribuido = 1 AND id_item_saida_produto IS NOT NULL));
CREATE INDEX IF NOT EXISTS item_pedido_lote_livre ON velmo_ven.item_pedido_lote (sequencial_item_pedido, id_item_pedido_lote)
  WHERE distribuido = 0;
CREATE INDEX IF NOT EXISTS item_pedido_lote_item_saida ON velmo_ven.item_pedido_lote (id_item_saida_produto);

-- Products that stand in for a product whose own boxes ran out.
CREATE TABLE IF NOT EXISTS velmo_ven.grupo_produto (
  id_grupo_produto    numeric(12) PRIMARY KEY,
  sequencial_produto  numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  produto_substituido numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  CHECK (sequencial_produto <> produto_substituido)
);
CREATE INDEX IF NOT EXISTS grupo_produto_produto ON velmo_ven.grupo_produto (sequencial_produto);

CREATE TABLE IF NOT EXISTS velmo_ven.item_preco (
  sequencial_tabela_preco numeric(12) NOT NULL REFERENCES velmo_ven.tabela_preco,
  sequencial_produto      numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  preco                   numeric(15,4) NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_saida_desconto;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_saida_desconto (
  id_nota_saida_desconto numeric(12) PRIMARY KEY,
  sequencial_nota_saida  numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida ON DELETE CASCADE,
  valor                  numeric(15,2) NOT NULL
);
CREATE INDEX IF NOT EXISTS nota_saida_desconto_nota ON velmo_mat.nota_saida_desconto (sequencial_nota_saida);

-- Attachments of a customer; a Sintegra query names its order in characters 39 to 46 of the note.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_anexo_cliente;
CREATE TABLE IF NOT EXISTS velmo_fin.anexo_cliente (
  id_anexo_cliente numeric(12) PRIMARY KEY,
  codigo_cliente   numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  data             timestamp(0),
  observacao       varchar(200)
);
CREATE INDEX IF NOT EXISTS anexo_cliente_cliente ON velmo_fin.anexo_cliente (codigo_cliente);

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS tabela_pauta        numeric(12),
  ADD COLUMN IF NOT EXISTS controla_formulario numeric(1);

ALTER TABLE velmo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(10),
  ADD COLUMN IF NOT EXISTS especie_volumes    varchar(30),
  ADD COLUMN IF NOT EXISTS marca              varchar(30);

ALTER TABLE velmo_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(10);

-- Orders with their customer's trade name and category, as the note screens list them.
CREATE OR REPLACE VIEW velmo_ven.v_pedido AS
SELECT pe.sequencial_pedido, pe.numero_pedido, pe.codigo_empresa, pe.sequencial_romaneio, pe.codigo_cliente,
       pe.codigo_representante, pe.sequencial_categoria_pedido, pe.situacao, pe.valor_frete, pe.ordem_carregamento,
       en.fantasia, cp.descricao descricao_categoria
  FROM velmo_ven.pedido pe
  LEFT JOIN velmo_fin.cliente cl ON cl.codigo_cliente = pe.codigo_cliente
  LEFT JOIN velmo_ven.entidade en ON en.id_entidade = cl.id_entidade
  LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = pe.sequencial_categoria_pedido;
