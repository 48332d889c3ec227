-- The outgoing-note detail and its item dialog: the weighings of an item, the discount types,
-- the items' ICMS rate and reduction, the tax types of the taxation grid and the columns the
-- totals, titles and header checks read.

-- Weighings (boxes) of an outgoing item.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_saida_produto_lote;
CREATE TABLE IF NOT EXISTS velmo_ven.item_saida_produto_lote (
  id_item_saida_produto_lote numeric(12) PRIMARY KEY,
  id_item_saida_produto      numeric(12) NOT NULL REFERENCES velmo_ven.item_saida_produto ON DELETE CASCADE,
  id_lote                    numeric(12),
  peso                       numeric(15,3) NOT NULL DEFAULT 0 CHECK (peso >= 0),
  numero_caixa               numeric(12),
  data_producao              timestamp(0)
);
CREATE INDEX IF NOT EXISTS item_saida_produto_lote_item ON velmo_ven.item_saida_produto_lote (id_item_saida_produto);

-- PR promotional, ES special, CO granted, TR exchange, SF Suframa, IC ICMS waived.
ALTER TABLE velmo_mat.nota_saida_desconto
  ADD COLUMN IF NOT EXISTS tipo varchar(2) NOT NULL DEFAULT 'PR'
    CHECK (tipo IN ('PR', 'ES', 'CO', 'TR', 'SF', 'IC'));

ALTER TABLE velmo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS aliquota_icms    numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_reducao numeric(7,4);

ALTER TABLE velmo_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS aliquota numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao  numeric(7,4);

CREATE TABLE IF NOT EXISTS velmo_fis.tipo_imposto (
  codigo_tipo_imposto numeric(2) PRIMARY KEY,
  descricao           varchar(60) NOT NULL
);
INSERT INTO velmo_fis.tipo_imposto (codigo_tipo_imposto, descricao)
VALUES (1, 'ICMS'), (2, 'IPI'), (3, 'ICMS Substituição')
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;

-- Freight that the method-C total adds only for categories of fixed-value freight.
ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS frete_valor_fixo numeric(1) NOT NULL DEFAULT 0 CHECK (frete_valor_fixo IN (0, 1));

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1);

-- A title generated from a note keeps its agent and payment condition.
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_representante          numeric(12) REFERENCES velmo_fin.representante,
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(12) REFERENCES velmo_ven.condicao_pagamento,
  ADD COLUMN IF NOT EXISTS valor_recebido                numeric(15,2) NOT NULL DEFAULT 0;

-- The volume species and brand an item of the product shows.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS especie_volume varchar(30),
  ADD COLUMN IF NOT EXISTS marca          varchar(30);

-- Where a title came from: F for a note's title added by hand.
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS origem varchar(1);
