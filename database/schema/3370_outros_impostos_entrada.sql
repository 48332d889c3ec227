-- The other taxes and retentions of a purchase note: what a tax type allows on entry notes (per
-- country, per category, retention codes, fixed rate, cumulative base) and what such a line of
-- velmo_fis.tributacao_entrada keeps (stated or withheld, its retention type, an amount typed by
-- hand). Every statement can run again on a migrated database and changes nothing then.

ALTER TABLE velmo_fis.tipo_imposto
  -- 1: usable on purchase notes.
  ADD COLUMN IF NOT EXISTS entrada                    numeric(1) NOT NULL DEFAULT 0 CHECK (entrada IN (0, 1)),
  -- 1: a line of the type needs its official retention code.
  ADD COLUMN IF NOT EXISTS incluir_dirf               numeric(1) NOT NULL DEFAULT 0 CHECK (incluir_dirf IN (0, 1)),
  -- "F": the rate is fixed (aliquota_fixa_imp_retencao).
  ADD COLUMN IF NOT EXISTS tipo_aliquota_imp_retencao varchar(1),
  ADD COLUMN IF NOT EXISTS aliquota_fixa_imp_retencao numeric(7,4),
  -- Empty as 1; 0: only the categories of velmo_fis.tipo_imposto_categoria_entrada.
  ADD COLUMN IF NOT EXISTS permitir_todas_categorias  numeric(1) CHECK (permitir_todas_categorias IN (0, 1)),
  -- Not 0: the base may exceed the note's total.
  ADD COLUMN IF NOT EXISTS base_calculo_cumulativa    numeric(1) NOT NULL DEFAULT 0;

INSERT INTO velmo_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (4, 'COFINS'), (11, 'ISS')
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;

-- The tax types a country's companies may use.
CREATE TABLE IF NOT EXISTS velmo_fis.pais_tipo_imposto (
  id_pais             numeric(12) NOT NULL REFERENCES velmo_fis.pais ON DELETE CASCADE,
  codigo_tipo_imposto numeric(2) NOT NULL REFERENCES velmo_fis.tipo_imposto ON DELETE CASCADE,
  PRIMARY KEY (id_pais, codigo_tipo_imposto)
);

-- The entry categories a type not allowed for every category may be used on.
CREATE TABLE IF NOT EXISTS velmo_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto       numeric(2) NOT NULL REFERENCES velmo_fis.tipo_imposto ON DELETE CASCADE,
  id_categoria_nota_entrada numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada ON DELETE CASCADE,
  PRIMARY KEY (codigo_tipo_imposto, id_categoria_nota_entrada)
);

-- The official income-tax retention codes, and which of them each tax type allows.
CREATE TABLE IF NOT EXISTS velmo_fis.tipo_retencao_irrf (
  id_tipo_retencao_irrf numeric(12) PRIMARY KEY,
  codigo_retencao       numeric(6) NOT NULL,
  descricao             varchar(200) NOT NULL
);
CREATE INDEX IF NOT EXISTS tipo_retencao_irrf_codigo ON velmo_fis.tipo_retencao_irrf (codigo_retencao);
CREATE TABLE IF NOT EXISTS velmo_fis.tipo_imposto_ret_permitido (
  codigo_tipo_imposto   numeric(2) NOT NULL REFERENCES velmo_fis.tipo_imposto ON DELETE CASCADE,
  id_tipo_retencao_irrf numeric(12) NOT NULL REFERENCES velmo_fis.tipo_retencao_irrf ON DELETE CASCADE,
  PRIMARY KEY (codigo_tipo_imposto, id_tipo_retencao_irrf)
);

ALTER TABLE velmo_fis.tributacao_entrada
  -- 1: the tax is stated on the document; 0: it is withheld.
  ADD COLUMN IF NOT EXISTS destacado                  numeric(1) CHECK (destacado IN (0, 1)),
  ADD COLUMN IF NOT EXISTS id_tipo_retencao_irrf      numeric(12) REFERENCES velmo_fis.tipo_retencao_irrf,
  -- 1: the amount was typed by hand and no longer follows base and rate.
  ADD COLUMN IF NOT EXISTS liberado_imposto_creditado numeric(1) NOT NULL DEFAULT 0 CHECK (liberado_imposto_creditado IN (0, 1));

-- The view the note's tax lists read, with the retention code of a line's retention type.
CREATE OR REPLACE VIEW velmo_fis.v_tributacao_entrada AS
  SELECT t.id_tributacao_entrada AS sequencial_tributacao_entrada, t.sequencial_nota_entrada,
         t.tipo_imposto AS codigo_tipo_imposto, t.tipo_tributacao AS codigo_tipo_tributacao,
         tt.descricao AS tributacao, t.codigo_natureza_operacao,
         (SELECT max(n.descricao) FROM velmo_mat.natureza_operacao n
           WHERE n.codigo_natureza_operacao = t.codigo_natureza_operacao AND n.tipo_natureza = 'E') AS descricao_natureza_operacao,
         t.base_calculo, t.aliquota, t.imposto_creditado, t.imposto_calculado, t.reducao_base_icms,
         t.aliquota_icms_corresp, t.id_tributacao_base, t.observacoes, t.origem,
         t.destacado, t.id_tipo_retencao_irrf, t.liberado_imposto_creditado,
         r.codigo_retencao, r.descricao AS descricao_codigo_retencao
    FROM velmo_fis.tributacao_entrada t
    LEFT JOIN velmo_fis.tipo_tributacao tt ON tt.codigo_tipo_tributacao = t.tipo_tributacao
    LEFT JOIN velmo_fis.tipo_retencao_irrf r ON r.id_tipo_retencao_irrf = t.id_tipo_retencao_irrf;
