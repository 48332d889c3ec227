-- What a purchase note's conference compares besides the product receptions: the materials a
-- physical reception counted, the lots received of a bulletin's returned items, the quantities a
-- return note's items were typed with, and the purchase console's physical conferences of the
-- goods of a purchase order.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_recepcao_material;
CREATE TABLE IF NOT EXISTS velmo_ven.item_recepcao_material (
  id_item_recepcao_material numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_item_recepcao_material'),
  id_recepcao_produto       numeric(12) NOT NULL REFERENCES velmo_ven.recepcao_produto ON DELETE CASCADE,
  codigo_material           varchar(20) NOT NULL REFERENCES velmo_mat.material,
  quantidade                numeric(15,3),
  peso                      numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_recepcao_material_recepcao ON velmo_ven.item_recepcao_material (id_recepcao_produto);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_lote_devolucao;
CREATE TABLE IF NOT EXISTS velmo_ven.item_lote_devolucao (
  id_item_lote_devolucao         numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_item_lote_devolucao'),
  id_lote_devolucao              numeric(12) NOT NULL REFERENCES velmo_ven.lote_devolucao ON DELETE CASCADE,
  id_boletim_ocorrencia_dev_item numeric(12) NOT NULL REFERENCES velmo_ven.boletim_ocorrencia_dev_item,
  quantidade                     numeric(15,3),
  peso                           numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_lote_devolucao_item ON velmo_ven.item_lote_devolucao (id_boletim_ocorrencia_dev_item);

ALTER TABLE velmo_mat.item_nota_devolucao
  ADD COLUMN IF NOT EXISTS quantidade_caixa_digitada numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_digitada       numeric(15,3);

-- A physical conference is closed once its user and date are set.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_conferencia_fisica_oc;
CREATE TABLE IF NOT EXISTS velmo_mat.conferencia_fisica_oc (
  id_conferencia_fisica_oc numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_conferencia_fisica_oc'),
  codigo_empresa           numeric(12) NOT NULL,
  codigo_fornecedor        numeric(12),
  serie                    varchar(5),
  nota                     numeric(12),
  numero_ordem_compra      numeric(12),
  ano_ordem_compra         numeric(4),
  usuario_fechamento       varchar(30),
  data_fechamento          timestamp(0)
);
CREATE INDEX IF NOT EXISTS conferencia_fisica_oc_nota ON velmo_mat.conferencia_fisica_oc (codigo_fornecedor, serie, nota);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_item_conferencia_fisica_oc;
CREATE TABLE IF NOT EXISTS velmo_mat.item_conferencia_fisica_oc (
  id_item_conferencia_fisica_oc numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_item_conferencia_fisica_oc'),
  id_conferencia_fisica_oc      numeric(12) NOT NULL REFERENCES velmo_mat.conferencia_fisica_oc ON DELETE CASCADE,
  codigo_material               varchar(20) REFERENCES velmo_mat.material,
  nome_material                 varchar(255),
  unidade_medida                varchar(6),
  quantidade_conferida          numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_conferencia_fisica_oc_conferencia ON velmo_mat.item_conferencia_fisica_oc (id_conferencia_fisica_oc);

