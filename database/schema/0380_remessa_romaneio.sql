-- What the load detail's warehouse, remittance, certificate and lot-formation tabs read and write.

-- Import layouts: a record of fixed-width fields. A warehouse names the layout (id_layout_imp)
-- of the return file it sends in id_layout_integracao_ret_fat.
CREATE SEQUENCE velmo_ven.sq_layout_imp_registro;
CREATE TABLE velmo_ven.layout_imp_registro (
  id_layout_imp_registro numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_layout_imp_registro'),
  id_layout_imp          numeric(12) NOT NULL,
  descricao              varchar(100),
  tamanho_linha          numeric(5) CHECK (tamanho_linha > 0)
);
CREATE INDEX layout_imp_registro_layout ON velmo_ven.layout_imp_registro (id_layout_imp);

CREATE SEQUENCE velmo_ven.sq_layout_imp_campo;
CREATE TABLE velmo_ven.layout_imp_campo (
  id_layout_imp_campo    numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_layout_imp_campo'),
  id_layout_imp_registro numeric(12) NOT NULL REFERENCES velmo_ven.layout_imp_registro ON DELETE CASCADE,
  nome                   varchar(30) NOT NULL,
  posicao_inicial        numeric(5) NOT NULL CHECK (posicao_inicial >= 1),
  tamanho                numeric(5) NOT NULL CHECK (tamanho BETWEEN 1 AND 4000)
);
CREATE INDEX layout_imp_campo_registro ON velmo_ven.layout_imp_campo (id_layout_imp_registro);

-- Inconsistencies the checks of a load's return file found; tipo 'O' (mandatory) keeps the
-- import from being applied, 'A' only warns.
CREATE SEQUENCE velmo_ven.sq_romaneio_divergencia;
CREATE TABLE velmo_ven.romaneio_divergencia (
  id_romaneio_divergencia numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_romaneio_divergencia'),
  sequencial_romaneio     numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  tipo                    varchar(1) NOT NULL CHECK (tipo IN ('O', 'A')),
  linha                   numeric(9),
  descricao               varchar(500) NOT NULL
);
CREATE INDEX romaneio_divergencia_romaneio ON velmo_ven.romaneio_divergencia (sequencial_romaneio);

-- The lines of the return file being checked, private to the session (a view over a table keyed
-- by the session, like the selection table).
CREATE TABLE velmo_ven.temp_remessa_armazenagem_sessao (
  sessao                text NOT NULL DEFAULT velmo.sessao(),
  linha                 numeric(9) NOT NULL,
  quantidade_caracteres numeric(9) NOT NULL DEFAULT 0,
  codigo_produto        text,
  quantidade            numeric(15,3),
  unidade               text,
  peso                  numeric(15,3),
  codigo_barras         text,
  carga                 text,
  sequencial_pedido     text,
  linha_entrega         text
);
CREATE INDEX temp_remessa_armazenagem_sessao_linha ON velmo_ven.temp_remessa_armazenagem_sessao (sessao, linha);
CREATE VIEW velmo_ven.temp_remessa_armazenagem AS
  SELECT linha, quantidade_caracteres, codigo_produto, quantidade, unidade, peso, codigo_barras, carga,
         sequencial_pedido, linha_entrega
    FROM velmo_ven.temp_remessa_armazenagem_sessao WHERE sessao = velmo.sessao();

-- What an applied return file received, line by line.
CREATE SEQUENCE velmo_ven.sq_remessa_armazenagem;
CREATE TABLE velmo_ven.remessa_armazenagem (
  id_remessa_armazenagem numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_remessa_armazenagem'),
  sequencial_romaneio    numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  sequencial_pedido      numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  sequencial_produto     numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  linha                  numeric(9) NOT NULL,
  quantidade             numeric(15,3),
  peso                   numeric(15,3),
  unidade                text,
  codigo_barras          text,
  carga                  text,
  linha_entrega          text
);
CREATE INDEX remessa_armazenagem_romaneio ON velmo_ven.remessa_armazenagem (sequencial_romaneio);

-- Remittance by order and account: the access key of the sale note the buyer's supplier issued,
-- one row per order of a load.
CREATE SEQUENCE velmo_ven.sq_nota_venda_adquirente;
CREATE TABLE velmo_ven.nota_venda_adquirente (
  id_nota_venda_adquirente numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_nota_venda_adquirente'),
  sequencial_romaneio      numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  sequencial_pedido        numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  chave_acesso_nota_venda  varchar(44),
  UNIQUE (sequencial_romaneio, sequencial_pedido)
);

-- Documents an outgoing note refers to.
CREATE SEQUENCE velmo_mat.sq_nota_saida_documento;
CREATE TABLE velmo_mat.nota_saida_documentos (
  id_nota_saida_documentos numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_nota_saida_documento'),
  sequencial_nota_saida    numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida,
  chave_acesso             varchar(44) NOT NULL
);
CREATE INDEX nota_saida_documentos_nota ON velmo_mat.nota_saida_documentos (sequencial_nota_saida, chave_acesso);

-- The keys an NF-e refers to, as its data was last generated.
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS chaves_referenciadas varchar(4000),
  ADD COLUMN IF NOT EXISTS data_geracao         timestamp(0);

-- National sanitary certificates of a load.
CREATE SEQUENCE velmo_ven.sq_romaneio_certificado;
CREATE TABLE velmo_ven.romaneio_certificado (
  id_romaneio_certificado        numeric(12) PRIMARY KEY,
  sequencial_romaneio            numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  certificado_sanitario_nacional varchar(60) NOT NULL CHECK (trim(certificado_sanitario_nacional) <> '')
);
CREATE INDEX romaneio_certificado_romaneio ON velmo_ven.romaneio_certificado (sequencial_romaneio);

-- Return bulletins of orders: an order with one no longer counts against a lot note.
CREATE SEQUENCE velmo_ven.sq_boletim_ocorrencia_dev;
CREATE TABLE velmo_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_boletim_ocorrencia_dev'),
  sequencial_pedido         numeric(12) NOT NULL REFERENCES velmo_ven.pedido
);
CREATE INDEX boletim_ocorrencia_dev_pedido ON velmo_ven.boletim_ocorrencia_dev (sequencial_pedido);

-- The items of an NF-e.
CREATE SEQUENCE velmo_nfe.sq_item_nota;
CREATE TABLE velmo_nfe.item_nota (
  id_item_nota    numeric(12) PRIMARY KEY DEFAULT nextval('velmo_nfe.sq_item_nota'),
  id_nota_fiscal  numeric(12) NOT NULL REFERENCES velmo_nfe.nota_fiscal,
  codigo_material varchar(20) REFERENCES velmo_mat.material,
  cfop            numeric(10,3),
  quantidade      numeric(15,3) NOT NULL DEFAULT 0,
  unidade_medida  varchar(6)
);
CREATE INDEX item_nota_nota ON velmo_nfe.item_nota (id_nota_fiscal);
CREATE INDEX item_nota_material ON velmo_nfe.item_nota (codigo_material);

-- Natures of operation whose notes send goods to form an export lot.
ALTER TABLE velmo_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS remessa_formacao_lote numeric(1) NOT NULL DEFAULT 0;

-- An export order item's link to the lot-formation note its goods came from, with the quantity it
-- exports and the export registration. Order and product follow from the item.
CREATE SEQUENCE velmo_ven.sq_item_pedido_expedir;
ALTER TABLE velmo_ven.item_pedido_exportacao
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(12) REFERENCES velmo_ven.item_pedido,
  ADD COLUMN IF NOT EXISTS codigo_material        varchar(20) REFERENCES velmo_mat.material,
  ADD COLUMN IF NOT EXISTS numero_re              varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida  numeric(12) REFERENCES velmo_mat.nota_saida;
CREATE INDEX item_pedido_exportacao_item ON velmo_ven.item_pedido_exportacao (sequencial_item_pedido);
CREATE INDEX item_pedido_exportacao_nota ON velmo_ven.item_pedido_exportacao (sequencial_nota_saida, codigo_material);
