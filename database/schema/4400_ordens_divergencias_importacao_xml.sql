-- The purchase-order side the supplier-XML import reads and the divergences of imports.
-- The accounts and cost objects an order item is charged to (a direct order's items carry their
-- own split instead of a purchase request's).
CREATE TABLE IF NOT EXISTS velmo_mat.item_compra_custo (
  id_item_compra_custo numeric(12) PRIMARY KEY,
  id_item_compra       numeric(12) NOT NULL REFERENCES velmo_mat.item_compra ON DELETE CASCADE,
  codigo_empenho       numeric(12) REFERENCES velmo_ger.empenho,
  codigo_objeto_custo  numeric(12) REFERENCES velmo_ger.objeto_custo,
  valor                numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_compra_custo_item ON velmo_mat.item_compra_custo (id_item_compra);

-- The tax authority's answer codes an import can diverge by, and the divergences found: one row
-- per document key and code, dated by the day of the import (at 00:00).
CREATE TABLE IF NOT EXISTS velmo_mat.divergencias_sefaz (
  codigo_retorno_sefaz varchar(10) PRIMARY KEY,
  descricao_sefaz      varchar(200) NOT NULL
);
CREATE TABLE IF NOT EXISTS velmo_mat.divergencia_xml (
  id_divergencia_xml   numeric(12) PRIMARY KEY,
  codigo_empresa       numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  data_importacao      timestamp(0) NOT NULL CHECK (data_importacao = date_trunc('day', data_importacao)),
  usuario_importacao   varchar(30),
  chave_nfe            varchar(44) NOT NULL,
  codigo_retorno_sefaz varchar(10) REFERENCES velmo_mat.divergencias_sefaz
);
CREATE INDEX IF NOT EXISTS divergencia_xml_dia ON velmo_mat.divergencia_xml (codigo_empresa, data_importacao);
