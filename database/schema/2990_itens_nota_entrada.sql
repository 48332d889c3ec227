-- What hangs on an item of a purchase note and goes with it: the import additions, the asset
-- rows, their locations and CIAP entries, the stock adjustments of the physical reception and the
-- social-security processes; the fiscal views of the note's items; the weight rules of a product;
-- the average cost of a material.
ALTER TABLE velmo_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS apuracao_quantidade_expedida numeric(1),
  ADD COLUMN IF NOT EXISTS embalagem_coletiva           numeric(15,3);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_item_entrada_adicao START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.item_entrada_adicao (
  id_item_entrada_adicao    numeric(12) PRIMARY KEY,
  sequencial_item_entrada   numeric(12) NOT NULL REFERENCES velmo_mat.item_entrada ON DELETE CASCADE,
  numero_adicao             numeric(5),
  sequencial_adicao         numeric(5),
  codigo_fabricante         varchar(60),
  valor_desconto            numeric(15,2),
  numero_drawback           varchar(20)
);
CREATE INDEX IF NOT EXISTS item_entrada_adicao_item ON velmo_mat.item_entrada_adicao (sequencial_item_entrada);

CREATE TABLE IF NOT EXISTS velmo_mat.item_entrada_bem (
  sequencial_item_entrada numeric(12) NOT NULL REFERENCES velmo_mat.item_entrada ON DELETE CASCADE,
  id_bem                  numeric(12) NOT NULL REFERENCES velmo_fis.bem,
  PRIMARY KEY (sequencial_item_entrada, id_bem)
);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_localizacao_bem START 1000;
CREATE TABLE IF NOT EXISTS velmo_fis.localizacao_bem (
  id_localizacao_bem      numeric(12) PRIMARY KEY,
  id_bem                  numeric(12) REFERENCES velmo_fis.bem,
  sequencial_item_entrada numeric(12) REFERENCES velmo_mat.item_entrada ON DELETE CASCADE,
  id_local_bem            numeric(12),
  data_localizacao        timestamp(0),
  responsavel             varchar(60),
  observacao              varchar(200)
);
CREATE INDEX IF NOT EXISTS localizacao_bem_item ON velmo_fis.localizacao_bem (sequencial_item_entrada);

CREATE TABLE IF NOT EXISTS velmo_mat.item_entrada_bem_ciap (
  sequencial_item_entrada numeric(12) NOT NULL REFERENCES velmo_mat.item_entrada ON DELETE CASCADE,
  numero_parcela          numeric(3) NOT NULL,
  id_bem                  numeric(12) REFERENCES velmo_fis.bem,
  data_parcela            timestamp(0),
  valor_parcela           numeric(15,2),
  PRIMARY KEY (sequencial_item_entrada, numero_parcela)
);

-- The stock adjustments a physical reception made to the note's materials.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_conta_corrente_estoque_ajuste START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.conta_corrente_estoque_ajuste (
  id_conta_corrente_estoque_ajuste numeric(12) PRIMARY KEY,
  sequencial_nota_entrada          numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  codigo_material                  varchar(20) NOT NULL REFERENCES velmo_mat.material,
  quantidade                       numeric(15,3) NOT NULL DEFAULT 0,
  data_ajuste                      timestamp(0)
);
CREATE INDEX IF NOT EXISTS conta_corrente_estoque_ajuste_nota
  ON velmo_mat.conta_corrente_estoque_ajuste (sequencial_nota_entrada, codigo_material);

-- The judicial processes of an item's social-security retention: "P" principal, "A" additional.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_item_entrada_processo START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.item_entrada_processo (
  id_item_entrada_processo numeric(12) PRIMARY KEY,
  sequencial_item_entrada  numeric(12) NOT NULL REFERENCES velmo_mat.item_entrada ON DELETE CASCADE,
  tipo                     varchar(1) NOT NULL CHECK (tipo IN ('P', 'A')),
  numero_processo          varchar(30),
  codigo_suspensao         numeric(14),
  valor                    numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_entrada_processo_item ON velmo_mat.item_entrada_processo (sequencial_item_entrada);

-- The book values of ICMS and IPI of each item: what is taxed, exempt (CST taxation type 2) or
-- other (any other type, or no CST known).
CREATE OR REPLACE VIEW velmo_fis.v_nota_entrada_icms AS
SELECT i.sequencial_nota_entrada, i.sequencial_item_entrada, i.codigo_natureza_operacao,
       CASE WHEN COALESCE(i.valor_icms, 0) > 0 THEN COALESCE(i.base_icms, 0) ELSE 0 END AS base_icms,
       CASE WHEN COALESCE(i.valor_icms, 0) > 0 THEN 0 WHEN st.codigo_tipo_tributacao = 2 THEN COALESCE(i.valor_total, 0) ELSE 0 END
         AS valor_icms_isentas,
       CASE WHEN COALESCE(i.valor_icms, 0) > 0 OR st.codigo_tipo_tributacao = 2 THEN 0 ELSE COALESCE(i.valor_total, 0) END
         AS valor_icms_outras,
       CASE WHEN COALESCE(i.valor_ipi, 0) > 0 THEN 0 WHEN ipi.codigo_tipo_tributacao = 2 THEN COALESCE(i.valor_total, 0) ELSE 0 END
         AS valor_ipi_isentas,
       CASE WHEN COALESCE(i.valor_ipi, 0) > 0 OR ipi.codigo_tipo_tributacao = 2 THEN 0 ELSE COALESCE(i.valor_total, 0) END
         AS valor_ipi_outras
  FROM velmo_mat.item_entrada i
  LEFT JOIN velmo_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
  LEFT JOIN velmo_fis.situacao_tributaria_ipi ipi ON ipi.codigo_situacao_ipi = i.situacao_ipi;

-- The PIS and COFINS credit of each item by the revenue its CST ties the credit to: "MI" taxed
-- internal market (50, 60 and the mixed 53, 54, 56, 63, 64, 66), "NT" untaxed internal (51, 61 and
-- 55, 65), "EX" export (52, 62); a CST outside the credit codes credits nothing.
CREATE OR REPLACE VIEW velmo_fis.v_nota_entrada_pis_cofins AS
SELECT i.sequencial_nota_entrada, i.sequencial_item_entrada,
       CASE WHEN m.mercado = 'MI' THEN COALESCE(i.base_pis, 0) ELSE 0 END AS base_pis_mi,
       CASE WHEN m.mercado = 'NT' THEN COALESCE(i.base_pis, 0) ELSE 0 END AS base_pis_nt,
       CASE WHEN m.mercado = 'EX' THEN COALESCE(i.base_pis, 0) ELSE 0 END AS base_pis_ex,
       CASE WHEN m.mercado = 'MI' THEN COALESCE(i.valor_pis, 0) ELSE 0 END AS valor_pis_mi,
       CASE WHEN m.mercado = 'NT' THEN COALESCE(i.valor_pis, 0) ELSE 0 END AS valor_pis_nt,
       CASE WHEN m.mercado = 'EX' THEN COALESCE(i.valor_pis, 0) ELSE 0 END AS valor_pis_ex,
       CASE WHEN mc.mercado = 'MI' THEN COALESCE(i.base_cofins, 0) ELSE 0 END AS base_cofins_mi,
       CASE WHEN mc.mercado = 'NT' THEN COALESCE(i.base_cofins, 0) ELSE 0 END AS base_cofins_nt,
       CASE WHEN mc.mercado = 'EX' THEN COALESCE(i.base_cofins, 0) ELSE 0 END AS base_cofins_ex,
       CASE WHEN mc.mercado = 'MI' THEN COALESCE(i.valor_cofins, 0) ELSE 0 END AS valor_cofins_mi,
       CASE WHEN mc.mercado = 'NT' THEN COALESCE(i.valor_cofins, 0) ELSE 0 END AS valor_cofins_nt,
       CASE WHEN mc.mercado = 'EX' THEN COALESCE(i.valor_cofins, 0) ELSE 0 END AS valor_cofins_ex
  FROM velmo_mat.item_entrada i
  CROSS JOIN LATERAL (SELECT CASE WHEN i.situacao_pis IN ('51', '55', '61', '65') THEN 'NT'
                                  WHEN i.situacao_pis IN ('52', '62') THEN 'EX'
                                  WHEN i.situacao_pis IN ('50', '53', '54', '56', '60', '63', '64', '66') THEN 'MI' END AS mercado) m
  CROSS JOIN LATERAL (SELECT CASE WHEN i.situacao_cofins IN ('51', '55', '61', '65') THEN 'NT'
                                  WHEN i.situacao_cofins IN ('52', '62') THEN 'EX'
                                  WHEN i.situacao_cofins IN ('50', '53', '54', '56', '60', '63', '64', '66') THEN 'MI' END AS mercado) mc;

-- The entries of a material, for its average cost on every row of a note's item list.
CREATE INDEX IF NOT EXISTS item_entrada_material ON velmo_mat.item_entrada (codigo_material);

-- The average cost of a material at a date in a company: the unit cost of its latest entry on or
-- before that date (0 when it never came in).
CREATE OR REPLACE FUNCTION velmo_mat.custo_medio(p_material varchar, p_data timestamp, p_empresa numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  v numeric;
BEGIN
  SELECT i.valor_unitario INTO v
    FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material = p_material AND n.codigo_empresa = p_empresa AND n.data_entrada <= p_data
     AND n.situacao NOT IN ('C', 'R')
   ORDER BY n.data_entrada DESC, i.sequencial_item_entrada DESC LIMIT 1;
  RETURN COALESCE(v, 0);
END $$;
