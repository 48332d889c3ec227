-- An indirect export's order item names the purchase notes whose goods it exports: each line a
-- note, the quantity exported from it and the export registration (R.E.). A note's balance is
-- what it bought less what issued export notes and live orders already took from it.
ALTER TABLE velmo.config_velmo ADD COLUMN IF NOT EXISTS utiliza_exportacao numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_mat.fornecedor ADD COLUMN IF NOT EXISTS razao_social varchar(100);
ALTER TABLE velmo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(7,3),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida    varchar(6);

-- The items of a stand-alone (service) note: the material an export note ships, or the described
-- product a certificate or transit guide lists.
CREATE TABLE IF NOT EXISTS velmo_mat.item_nota_servico (
  sequencial_item_nota_servico numeric(12) PRIMARY KEY,
  sequencial_nota_saida        numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida ON DELETE CASCADE,
  codigo_material              varchar(20) REFERENCES velmo_mat.material,
  codigo_produto               numeric(12),
  descricao                    varchar(250),
  unidade                      varchar(6),
  quantidade                   numeric(15,3),
  peso                         numeric(15,3),
  valor_unitario               numeric(15,4),
  valor_total                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_nota_servico_nota ON velmo_mat.item_nota_servico (sequencial_nota_saida);
CREATE TABLE IF NOT EXISTS velmo_mat.item_nota_exportacao (
  id_item_nota_exportacao      numeric(12) PRIMARY KEY,
  sequencial_item_nota_servico numeric(12) NOT NULL REFERENCES velmo_mat.item_nota_servico,
  sequencial_nota_entrada      numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada,
  quantidade_exportada         numeric(15,3) NOT NULL
);
CREATE INDEX IF NOT EXISTS item_nota_exportacao_entrada ON velmo_mat.item_nota_exportacao (sequencial_nota_entrada);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_pedido_exportacao;
ALTER TABLE velmo_ven.item_pedido_exportacao
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(12) REFERENCES velmo_mat.nota_entrada;
CREATE INDEX IF NOT EXISTS item_pedido_exportacao_entrada ON velmo_ven.item_pedido_exportacao (sequencial_nota_entrada, codigo_material);
