-- What the purchase-note screen reads when it shows a note and changes tabs: the note's tax lines
-- with their origin and the view the tax grid reads, the financial cost distribution, the energy
-- lookups, and the configuration, category and company settings that shape the screen. Every
-- statement can run again on a migrated database and changes nothing then.
--
-- The note's tax lines are velmo_fis.tributacao_entrada (one table, read by the fiscal totals);
-- the screen reads SEQUENCIAL_TRIBUTACAO_ENTRADA = id_tributacao_entrada,
-- CODIGO_TIPO_IMPOSTO = tipo_imposto (1 ICMS, 2 IPI, 3 PIS, 4 COFINS, 5 ICMS-ST, 11 ISS) and
-- CODIGO_TIPO_TRIBUTACAO = tipo_tributacao through velmo_fis.v_tributacao_entrada.

ALTER TABLE velmo_fis.tributacao_entrada
  ADD COLUMN IF NOT EXISTS imposto_calculado     numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_base_icms     numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_corresp numeric(7,4),
  ADD COLUMN IF NOT EXISTS id_tributacao_base    numeric(12),
  ADD COLUMN IF NOT EXISTS observacoes           varchar(500),
  -- "A" (or empty) generated from the items, "M" typed by hand.
  ADD COLUMN IF NOT EXISTS origem                varchar(1);
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'tributacao_entrada_origem') THEN
    ALTER TABLE velmo_fis.tributacao_entrada
      ADD CONSTRAINT tributacao_entrada_origem CHECK (origem IS NULL OR origem IN ('A', 'M'));
  END IF;
END $$;
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_tributacao_entrada START 100000;
-- Rows written before the sequence existed keep their keys below what it hands out.
SELECT setval('velmo_fis.sq_tributacao_entrada',
              CAST(GREATEST((SELECT COALESCE(max(id_tributacao_entrada), 0) FROM velmo_fis.tributacao_entrada) + 1,
                            (SELECT last_value FROM velmo_fis.sq_tributacao_entrada)) AS bigint), false);

CREATE TABLE IF NOT EXISTS velmo_fis.tipo_tributacao (
  codigo_tipo_tributacao numeric(2) PRIMARY KEY,
  descricao              varchar(40) NOT NULL
);
INSERT INTO velmo_fis.tipo_tributacao (codigo_tipo_tributacao, descricao) VALUES
  (1, 'Tributado'), (2, 'Isentas'), (3, 'Outras'), (4, 'Diferença'), (5, 'Substituição Tributária')
ON CONFLICT (codigo_tipo_tributacao) DO NOTHING;

CREATE OR REPLACE VIEW velmo_fis.v_tributacao_entrada AS
  SELECT t.id_tributacao_entrada AS sequencial_tributacao_entrada, t.sequencial_nota_entrada,
         t.tipo_imposto AS codigo_tipo_imposto, t.tipo_tributacao AS codigo_tipo_tributacao,
         tt.descricao AS tributacao, t.codigo_natureza_operacao,
         (SELECT max(n.descricao) FROM velmo_mat.natureza_operacao n
           WHERE n.codigo_natureza_operacao = t.codigo_natureza_operacao AND n.tipo_natureza = 'E') AS descricao_natureza_operacao,
         t.base_calculo, t.aliquota, t.imposto_creditado, t.imposto_calculado, t.reducao_base_icms,
         t.aliquota_icms_corresp, t.id_tributacao_base, t.observacoes, t.origem
    FROM velmo_fis.tributacao_entrada t
    LEFT JOIN velmo_fis.tipo_tributacao tt ON tt.codigo_tipo_tributacao = t.tipo_tributacao;

-- The note's financial cost distribution: typed lines ("M") and lines generated from the items ("A").
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada_custo START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_custo (
  id_nota_entrada_custo   numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  codigo_objeto_custo     numeric(12) REFERENCES velmo_ger.objeto_custo,
  codigo_empenho          numeric(12) REFERENCES velmo_ger.empenho,
  codigo_conta_contabil   numeric(12),
  valor                   numeric(15,2) NOT NULL DEFAULT 0,
  origem                  varchar(1) NOT NULL DEFAULT 'M' CHECK (origem IN ('A', 'M'))
);
CREATE INDEX IF NOT EXISTS nota_entrada_custo_nota ON velmo_mat.nota_entrada_custo (sequencial_nota_entrada);

-- The apportionment of a note's items over commitments and cost objects, from which the note's
-- generated cost lines come.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_objeto_custo_item_entrada START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric(12) PRIMARY KEY,
  sequencial_nota_entrada      numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  codigo_material              varchar(20) NOT NULL,
  codigo_almoxarifado          numeric(5),
  codigo_empenho               numeric(12) REFERENCES velmo_ger.empenho,
  codigo_objeto_custo          numeric(12) REFERENCES velmo_ger.objeto_custo,
  valor                        numeric(15,2) NOT NULL DEFAULT 0,
  quantidade_os_manutencao     numeric(15,4),
  id_bem                       numeric(12)
);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_nota ON velmo_mat.objeto_custo_item_entrada (sequencial_nota_entrada);

-- Energy, communication and gas bills: the supply's connection type and voltage group (the
-- EFD tables of the electricity bill).
CREATE TABLE IF NOT EXISTS velmo_fis.tipo_ligacao (
  codigo_tipo_ligacao numeric(5) PRIMARY KEY,
  descricao           varchar(60) NOT NULL
);
INSERT INTO velmo_fis.tipo_ligacao (codigo_tipo_ligacao, descricao) VALUES
  (1, 'Monofásico'), (2, 'Bifásico'), (3, 'Trifásico')
ON CONFLICT (codigo_tipo_ligacao) DO NOTHING;
CREATE TABLE IF NOT EXISTS velmo_fis.grupo_tensao (
  codigo_grupo_tensao numeric(5) PRIMARY KEY,
  descricao           varchar(80) NOT NULL
);
INSERT INTO velmo_fis.grupo_tensao (codigo_grupo_tensao, descricao) VALUES
  (1, 'A1 - Alta Tensão (230kV ou mais)'), (2, 'A2 - Alta Tensão (88 a 138kV)'), (3, 'A3 - Alta Tensão (69kV)'),
  (4, 'A3a - Alta Tensão (30kV a 44kV)'), (5, 'A4 - Alta Tensão (2,3kV a 25kV)'), (6, 'AS - Alta Tensão Subterrâneo'),
  (7, 'B1 - Residencial'), (8, 'B1 - Residencial Baixa Renda'), (9, 'B2 - Rural'),
  (10, 'B2 - Cooperativa de Eletrificação Rural'), (11, 'B2 - Serviço Público de Irrigação'), (12, 'B3 - Demais Classes'),
  (13, 'B4a - Iluminação Pública - rede de distribuição'), (14, 'B4b - Iluminação Pública - bulbo de lâmpada')
ON CONFLICT (codigo_grupo_tensao) DO NOTHING;
CREATE OR REPLACE VIEW velmo_fis.v_tipo_ligacao AS SELECT codigo_tipo_ligacao, descricao FROM velmo_fis.tipo_ligacao;
CREATE OR REPLACE VIEW velmo_fis.v_grupo_tensao AS SELECT codigo_grupo_tensao, descricao FROM velmo_fis.grupo_tensao;

-- The company's defaults for energy bills and whether advances are reimbursed automatically ("S"/"N").
ALTER TABLE velmo_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao      numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao      numeric(5),
  ADD COLUMN IF NOT EXISTS ressarcimento_automatico varchar(1);

-- The document number typed beside the note number (shown by the configuration).
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS documento varchar(20);

ALTER TABLE velmo.config_velmo
  -- 1: an empty note's items are generated from its purchase orders when the items tab shows.
  ADD COLUMN IF NOT EXISTS gerar_item_entrada           numeric(1),
  -- 1: the complement-number edit shows beside the note number.
  ADD COLUMN IF NOT EXISTS visualiza_numero_complemento numeric(1),
  -- 1: the document edit shows beside the note number, before the complement number.
  ADD COLUMN IF NOT EXISTS documento_nota_entrada       numeric(1),
  -- The entry date from which purchase notes carry a financial cost distribution.
  ADD COLUMN IF NOT EXISTS data_sistema_custo_ne        timestamp(0);

-- The entry category's rules that shape the screen.
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS obrigatorio_ordem_compra      numeric(1),
  ADD COLUMN IF NOT EXISTS contrato_despesa              numeric(1),
  ADD COLUMN IF NOT EXISTS valida_comissao               numeric(1),
  ADD COLUMN IF NOT EXISTS valida_comissao_compra        numeric(1),
  ADD COLUMN IF NOT EXISTS valida_fechamento_frete_compra numeric(1),
  ADD COLUMN IF NOT EXISTS solicitar_boletim_ocorrencia  numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_abastecimento     numeric(1),
  ADD COLUMN IF NOT EXISTS efd_registroc100              numeric(1),
  -- 0 none, 1 required, 2 forbidden.
  ADD COLUMN IF NOT EXISTS obrigatorio_titulo_pagar      numeric(1),
  ADD COLUMN IF NOT EXISTS realizar_apontamento_ret_rem  numeric(1),
  -- 1: a note of ICMS transfer (its value is the ICMS it credits).
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms       numeric(1);

-- 1: receivables of the supplier may be offset against a purchase note.
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS utiliza_compensacao_financeira numeric(1) NOT NULL DEFAULT 0;

-- The workflow groups of the system; the group of base table 1 approves purchase-note divergences.
CREATE TABLE IF NOT EXISTS velmo_ger.grupo_workflow (
  id_grupo_workflow numeric(12) PRIMARY KEY,
  id_tabela_base    numeric(5) NOT NULL,
  descricao         varchar(100),
  ativo             numeric(1) NOT NULL DEFAULT 0 CHECK (ativo IN (0, 1))
);
CREATE INDEX IF NOT EXISTS grupo_workflow_tabela ON velmo_ger.grupo_workflow (id_tabela_base);
