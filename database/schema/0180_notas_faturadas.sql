-- The invoiced-notes screen and the print context of the notes it lists: the columns the
-- list, its update object and the print queries read and write, the note-number table, the
-- entity current account, freight bills and the natures and tax totals of a note.

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS controla_formulario numeric(5),
  ADD COLUMN IF NOT EXISTS faturamento_manual  numeric(1),
  ADD COLUMN IF NOT EXISTS exportacao_frete    numeric(1);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS tipo_emissor              numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(12) REFERENCES velmo_ven.transportadora;

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS sif varchar(20);

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_nota_saida numeric(1);

ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS data_impressao_nota           timestamp(0),
  ADD COLUMN IF NOT EXISTS tipo_mercado                  varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(12);

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS operacao_pedido varchar(1),
  ADD COLUMN IF NOT EXISTS serie           varchar(3),
  ADD COLUMN IF NOT EXISTS especie         varchar(5);

-- Advance titles keep their number when a note is renumbered by the older print form.
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS titulo_adiantamento numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS quantidade_volumes            numeric(10),
  ADD COLUMN IF NOT EXISTS especie_volumes               varchar(60),
  ADD COLUMN IF NOT EXISTS marca                         varchar(60),
  ADD COLUMN IF NOT EXISTS observacoes                   varchar(4000),
  ADD COLUMN IF NOT EXISTS observacoes_corpo             varchar(4000),
  ADD COLUMN IF NOT EXISTS selo_fiscal                   varchar(20),
  ADD COLUMN IF NOT EXISTS selo_fiscal_numero            varchar(20),
  ADD COLUMN IF NOT EXISTS selo_fiscal_digito            varchar(2),
  ADD COLUMN IF NOT EXISTS selo_fiscal_serie             varchar(5),
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(12),
  ADD COLUMN IF NOT EXISTS aliquota_frete                numeric(7,4);

-- The last note number printed per company.
CREATE TABLE IF NOT EXISTS velmo_mat.nota_saida_sequencia (
  codigo_empresa numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  sequencia_nota numeric(12) NOT NULL DEFAULT 0
);

-- The entity current account; a note's rows carry its number as their document.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_conta_corrente_entidade;
CREATE TABLE IF NOT EXISTS velmo_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(12) PRIMARY KEY,
  id_entidade                numeric(12) REFERENCES velmo_ven.entidade,
  sequencial_nota_saida      numeric(12) REFERENCES velmo_mat.nota_saida,
  documento                  varchar(30),
  valor                      numeric(15,2)
);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_nota ON velmo_ven.conta_corrente_entidade (sequencial_nota_saida);

-- Freight bills of notes.
CREATE TABLE IF NOT EXISTS velmo_pec.frete_ctrc (
  id_frete_ctrc         numeric(12) PRIMARY KEY,
  sequencial_nota_saida numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida,
  numero_ctrc           numeric(12)
);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota ON velmo_pec.frete_ctrc (sequencial_nota_saida);

-- The outgoing taxation of a note, one row per tax (1 ICMS, 2 IPI, 3 ICMS-ST) and taxation type.
CREATE TABLE IF NOT EXISTS velmo_fis.tributacao_saida (
  id_tributacao_saida      numeric(12) PRIMARY KEY,
  sequencial_nota_saida    numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida ON DELETE CASCADE,
  tipo_imposto             numeric(2) NOT NULL,
  tipo_tributacao          numeric(2) NOT NULL DEFAULT 1,
  codigo_natureza_operacao numeric(10),
  base_calculo             numeric(15,2),
  aliquota                 numeric(7,4),
  imposto_debitado         numeric(15,2),
  observacao               varchar(200)
);
CREATE INDEX IF NOT EXISTS tributacao_saida_nota ON velmo_fis.tributacao_saida (sequencial_nota_saida);

CREATE OR REPLACE FUNCTION velmo_fis.total_imposto(p_nota numeric, p_tipo numeric, p_base boolean)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(CASE WHEN p_base THEN t.base_calculo ELSE t.imposto_debitado END), 0)
    FROM velmo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_nota AND t.tipo_imposto = p_tipo AND t.tipo_tributacao = 1
$$;
CREATE OR REPLACE FUNCTION velmo_fis.base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto(p_nota, 1, true) $$;
CREATE OR REPLACE FUNCTION velmo_fis.valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto(p_nota, 1, false) $$;
CREATE OR REPLACE FUNCTION velmo_fis.valor_ipi(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto(p_nota, 2, false) $$;
CREATE OR REPLACE FUNCTION velmo_fis.base_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto(p_nota, 3, true) $$;
CREATE OR REPLACE FUNCTION velmo_fis.valor_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velmo_fis.total_imposto(p_nota, 3, false) $$;

ALTER TABLE velmo_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- The nature of operation of a note: that of its first item's nature, "/"-joined when the
-- items have several.
CREATE OR REPLACE FUNCTION velmo_ven.codigo_natureza(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(DISTINCT CAST(i.codigo_natureza_operacao AS text), '/') AS varchar)
    FROM velmo_ven.item_saida_produto i
   WHERE i.sequencial_nota_saida = p_nota AND i.codigo_natureza_operacao IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION velmo_ven.descricao_natureza(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(DISTINCT n.descricao, '/') AS varchar)
    FROM velmo_ven.item_saida_produto i
    JOIN velmo_mat.natureza_operacao n ON n.codigo_natureza_operacao = i.codigo_natureza_operacao
   WHERE i.sequencial_nota_saida = p_nota
$$;

-- The order box rows already distributed to an outgoing item.
ALTER TABLE velmo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS distribuido           numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric(12) REFERENCES velmo_ven.item_saida_produto;
