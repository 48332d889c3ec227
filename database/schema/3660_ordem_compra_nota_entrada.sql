-- The purchase orders of the purchasing module as the purchase notes that deliver them read them:
-- the order, its items, its process with the quotation's payment condition, and the note's links.
-- An order is known by its year and number; the stand-ins made before keyed it by one id, which
-- goes here with the joins that used it.

DROP VIEW IF EXISTS velmo_mat.v_ordem_compra_entregue;

CREATE TABLE IF NOT EXISTS velmo_mat.processo_compra (
  ano_processo    numeric(4)  NOT NULL,
  numero_processo numeric(12) NOT NULL,
  descricao       varchar(100),
  PRIMARY KEY (ano_processo, numero_processo)
);

CREATE TABLE IF NOT EXISTS velmo_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra numeric(12) PRIMARY KEY,
  descricao                    varchar(100) NOT NULL
);

CREATE TABLE IF NOT EXISTS velmo_mat.cotacao_compra (
  id_cotacao_compra numeric(12) PRIMARY KEY,
  ano_processo      numeric(4)  NOT NULL,
  numero_processo   numeric(12) NOT NULL,
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES velmo_mat.processo_compra
);
CREATE INDEX IF NOT EXISTS cotacao_compra_processo ON velmo_mat.cotacao_compra (ano_processo, numero_processo);

-- The payment condition each supplier offered in a quotation.
CREATE TABLE IF NOT EXISTS velmo_mat.cotacao_compra_fornecedor (
  id_cotacao_compra            numeric(12) NOT NULL REFERENCES velmo_mat.cotacao_compra ON DELETE CASCADE,
  codigo_fornecedor            numeric(12) NOT NULL REFERENCES velmo_mat.fornecedor,
  id_condicao_pagamento_compra numeric(12) REFERENCES velmo_mat.condicao_pagamento_compra,
  PRIMARY KEY (id_cotacao_compra, codigo_fornecedor)
);

ALTER TABLE velmo_mat.ordem_compra DROP CONSTRAINT IF EXISTS ordem_compra_pkey;
ALTER TABLE velmo_mat.ordem_compra DROP COLUMN IF EXISTS id_ordem_compra;
ALTER TABLE velmo_mat.ordem_compra
  ADD COLUMN IF NOT EXISTS ano_ordem_compra    numeric(4)  NOT NULL,
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(12) NOT NULL,
  -- The order's document number, the text the clerk types.
  ADD COLUMN IF NOT EXISTS numero_ordem        varchar(20),
  ADD COLUMN IF NOT EXISTS data_emissao        timestamp(0),
  -- The order's code on the outside procurement platform.
  ADD COLUMN IF NOT EXISTS id_integracao       varchar(40),
  ADD COLUMN IF NOT EXISTS ano_processo        numeric(4),
  ADD COLUMN IF NOT EXISTS numero_processo     numeric(12),
  ADD COLUMN IF NOT EXISTS previsao_entrega    timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total         numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_indice       numeric(12) REFERENCES velmo_fin.indice,
  ADD COLUMN IF NOT EXISTS enviada             numeric(1) NOT NULL DEFAULT 0 CHECK (enviada IN (0, 1)),
  ADD COLUMN IF NOT EXISTS aprovado            varchar(1),
  -- Set when the order was closed by hand.
  ADD COLUMN IF NOT EXISTS data_baixa          timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_empresa      numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS codigo_fornecedor   numeric(12) REFERENCES velmo_mat.fornecedor,
  ADD COLUMN IF NOT EXISTS codigo_empenho      numeric(12),
  ADD COLUMN IF NOT EXISTS valor_descontos     numeric(15,2),
  ADD COLUMN IF NOT EXISTS ipi                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimos    numeric(15,2);
ALTER TABLE velmo_mat.ordem_compra ADD PRIMARY KEY (ano_ordem_compra, numero_ordem_compra);
ALTER TABLE velmo_mat.ordem_compra
  ADD CONSTRAINT ordem_compra_processo FOREIGN KEY (ano_processo, numero_processo) REFERENCES velmo_mat.processo_compra;
-- The clerk's number is looked up trimmed.
CREATE INDEX IF NOT EXISTS ordem_compra_numero_ordem ON velmo_mat.ordem_compra (trim(numero_ordem));
CREATE INDEX IF NOT EXISTS ordem_compra_empresa ON velmo_mat.ordem_compra (codigo_empresa, codigo_fornecedor);

DROP INDEX IF EXISTS velmo_mat.item_compra_ordem;
ALTER TABLE velmo_mat.item_compra DROP COLUMN IF EXISTS id_ordem_compra;
ALTER TABLE velmo_mat.item_compra
  ADD COLUMN IF NOT EXISTS ano_ordem_compra      numeric(4)  NOT NULL,
  ADD COLUMN IF NOT EXISTS numero_ordem_compra   numeric(12) NOT NULL,
  ADD COLUMN IF NOT EXISTS quantidade            numeric(15,4) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_recebida   numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario        numeric(15,6),
  ADD COLUMN IF NOT EXISTS frete                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi             numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_valor        numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo_valor       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total           numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
ALTER TABLE velmo_mat.item_compra
  ADD CONSTRAINT item_compra_ordem FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES velmo_mat.ordem_compra ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS item_compra_ordem_material ON velmo_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material);

DROP INDEX IF EXISTS velmo_mat.pagamento_compra_ordem;
ALTER TABLE velmo_mat.pagamento_compra DROP COLUMN IF EXISTS id_ordem_compra;
ALTER TABLE velmo_mat.pagamento_compra
  ADD COLUMN IF NOT EXISTS ano_ordem_compra    numeric(4)  NOT NULL,
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(12) NOT NULL;
ALTER TABLE velmo_mat.pagamento_compra
  ADD CONSTRAINT pagamento_compra_ordem FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES velmo_mat.ordem_compra ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS pagamento_compra_ordem ON velmo_mat.pagamento_compra (ano_ordem_compra, numero_ordem_compra);

-- A link is the note and the order, nothing else.
ALTER TABLE velmo_mat.ordem_compra_entregue DROP CONSTRAINT IF EXISTS ordem_compra_entregue_pkey;
ALTER TABLE velmo_mat.ordem_compra_entregue DROP COLUMN IF EXISTS id_ordem_compra_entregue;
ALTER TABLE velmo_mat.ordem_compra_entregue DROP COLUMN IF EXISTS id_ordem_compra;
ALTER TABLE velmo_mat.ordem_compra_entregue DROP COLUMN IF EXISTS data_emissao;
ALTER TABLE velmo_mat.ordem_compra_entregue
  ADD COLUMN IF NOT EXISTS ano_ordem_compra    numeric(4)  NOT NULL,
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(12) NOT NULL;
ALTER TABLE velmo_mat.ordem_compra_entregue ADD PRIMARY KEY (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra);
ALTER TABLE velmo_mat.ordem_compra_entregue
  ADD CONSTRAINT ordem_compra_entregue_ordem FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES velmo_mat.ordem_compra;
CREATE INDEX IF NOT EXISTS ordem_compra_entregue_ordem ON velmo_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);

-- The links with what the note screen shows of their orders.
CREATE VIEW velmo_mat.v_ordem_compra_entregue AS
  SELECT e.sequencial_nota_entrada, e.ano_ordem_compra, e.numero_ordem_compra, o.numero_ordem, o.data_emissao,
         o.codigo_empresa, o.codigo_fornecedor, o.codigo_empenho, o.valor_total, o.codigo_indice, o.ano_processo,
         o.numero_processo
    FROM velmo_mat.ordem_compra_entregue e
    JOIN velmo_mat.ordem_compra o ON o.ano_ordem_compra = e.ano_ordem_compra AND o.numero_ordem_compra = e.numero_ordem_compra;

-- The order item a generated note item came from: an order item is generated once per note.
ALTER TABLE velmo_mat.item_entrada ADD COLUMN IF NOT EXISTS id_item_compra numeric(12) REFERENCES velmo_mat.item_compra ON DELETE SET NULL;
CREATE INDEX IF NOT EXISTS item_entrada_item_compra ON velmo_mat.item_entrada (id_item_compra);

-- 1: the order's discount becomes the note's discount.
ALTER TABLE velmo_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS considera_desc_oc_ne numeric(1) NOT NULL DEFAULT 0 CHECK (considera_desc_oc_ne IN (0, 1));
