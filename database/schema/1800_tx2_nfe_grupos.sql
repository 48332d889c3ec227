-- What the NF-e TX2 groups of references, item export, fuel origin and free observations read
-- and no other table holds: the coupon-printer receipts and the NFC-e coupons a note refers to,
-- the export details of a note's item (drawback, export registration, the key of the note the
-- goods came in, the quantity), the origin of a fuel item, the early-slaughter incentive map of
-- a cattle settlement and the cover value of export containers.
CREATE TABLE IF NOT EXISTS velmo_nfe.nota_referencia_ecf (
  id_nota_referencia_ecf numeric(12) PRIMARY KEY,
  id_nota_fiscal         numeric(12) NOT NULL REFERENCES velmo_nfe.nota_fiscal ON DELETE CASCADE,
  modelo                 varchar(2) NOT NULL CHECK (modelo IN ('2B', '2C', '2D')),
  numero_ecf             numeric(3) NOT NULL CHECK (numero_ecf > 0),
  numero_coo             numeric(6) NOT NULL CHECK (numero_coo > 0)
);
CREATE INDEX IF NOT EXISTS nota_referencia_ecf_nota ON velmo_nfe.nota_referencia_ecf (id_nota_fiscal);

CREATE TABLE IF NOT EXISTS velmo_nfe.nota_referencia_cupom (
  id_nota_fiscal numeric(12) NOT NULL REFERENCES velmo_nfe.nota_fiscal ON DELETE CASCADE,
  id_cupom       numeric(12) NOT NULL REFERENCES velmo_pdv.cupom,
  PRIMARY KEY (id_nota_fiscal, id_cupom)
);

-- The item is the row key of the item datasets (an outgoing or an entry item) within its note.
-- A row is a drawback alone, or an indirect export (registration, key and quantity together).
CREATE TABLE IF NOT EXISTS velmo_nfe.exportacao_item_nota (
  id_exportacao_item_nota    numeric(12) PRIMARY KEY,
  id_nota_fiscal             numeric(12) NOT NULL REFERENCES velmo_nfe.nota_fiscal ON DELETE CASCADE,
  id_item_nota               numeric(12) NOT NULL,
  numero_drawback            varchar(20),
  numero_registro_exportacao varchar(12) CHECK (numero_registro_exportacao ~ '^[0-9]{1,12}$'),
  chave_nfe_exportacao       varchar(44) CHECK (chave_nfe_exportacao ~ '^[0-9]{44}$'),
  quantidade_exportada       numeric(15,4) CHECK (quantidade_exportada > 0),
  CHECK ((chave_nfe_exportacao IS NULL) = (quantidade_exportada IS NULL)),
  CHECK (numero_registro_exportacao IS NULL OR chave_nfe_exportacao IS NOT NULL),
  CHECK (numero_drawback IS NOT NULL OR chave_nfe_exportacao IS NOT NULL)
);
CREATE INDEX IF NOT EXISTS exportacao_item_nota_nota ON velmo_nfe.exportacao_item_nota (id_nota_fiscal, id_item_nota);

-- A fuel product's code and description in the petroleum agency's table; the origin of a fuel
-- item: 0 national, 1 imported, 2 imported and mixed; the state's IBGE code and its share.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_anp    varchar(9) CHECK (codigo_anp ~ '^[0-9]{9}$'),
  ADD COLUMN IF NOT EXISTS descricao_anp varchar(95);
CREATE TABLE IF NOT EXISTS velmo_nfe.origem_combustivel_item (
  id_origem_combustivel_item numeric(12) PRIMARY KEY,
  id_nota_fiscal             numeric(12) NOT NULL REFERENCES velmo_nfe.nota_fiscal ON DELETE CASCADE,
  id_item_nota               numeric(12) NOT NULL,
  indicador_importacao       numeric(1) NOT NULL CHECK (indicador_importacao IN (0, 1, 2)),
  codigo_uf_origem           numeric(2) NOT NULL CHECK (codigo_uf_origem BETWEEN 11 AND 53),
  percentual_origem          numeric(7,4) NOT NULL CHECK (percentual_origem > 0 AND percentual_origem <= 100)
);
CREATE INDEX IF NOT EXISTS origem_combustivel_item_nota ON velmo_nfe.origem_combustivel_item (id_nota_fiscal, id_item_nota);

-- The map number of the state's early-slaughter incentive a settlement was paid under, and the
-- entry items of animals slaughtered early.
ALTER TABLE velmo_pec.acerto
  ADD COLUMN IF NOT EXISTS numero_mapa_precoce_ms varchar(20);
ALTER TABLE velmo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS precoce numeric(1) NOT NULL DEFAULT 0 CHECK (precoce IN (0, 1));

-- Whether a company's export notes carry the cover value of the order's containers.
ALTER TABLE velmo_ven.parametro_exportacao
  ADD COLUMN IF NOT EXISTS envia_valor_container numeric(1) NOT NULL DEFAULT 0 CHECK (envia_valor_container IN (0, 1));
ALTER TABLE velmo_ven.container
  ADD COLUMN IF NOT EXISTS valor_cobertura numeric(15,2) CHECK (valor_cobertura >= 0);

-- The item rows carry the fuel product's agency code and description.
CREATE OR REPLACE VIEW velmo_nfe.vw_tags_item_nfe AS
  SELECT n.id_nota_fiscal, i.id_item_saida_produto AS id_item_nota,
         CAST(p.codigo_produto AS varchar) AS codigo_produto,
         COALESCE(NULLIF(trim(p.descricao_faturamento), ''), p.descricao) AS descricao,
         cf.codigo_ncm AS ncm, i.codigo_natureza_operacao AS cfop,
         COALESCE(i.codigo_unidade_medida, p.unidade_medida) AS unidade,
         CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE i.peso END AS quantidade,
         i.valor_unitario, i.valor_total, i.desconto AS valor_desconto,
         i.codigo_situacao_tributaria AS cst, i.modalidade_base_icms, i.reducao_base_icms, i.base_icms, i.aliquota_icms,
         i.valor_icms, i.modalidade_base_st, i.base_icms_st, i.aliquota_icms_st, i.valor_icms_st,
         i.situacao_ipi, i.base_ipi, i.aliquota_ipi, i.valor_ipi,
         i.situacao_pis, i.base_pis, i.percentual_pis, i.valor_pis,
         i.situacao_cofins, i.base_cofins, i.percentual_cofins, i.valor_cofins,
         ip.observacao AS informacao_adicional, CAST(pe.pedido_cliente AS varchar(15)) AS pedido_cliente,
         ip.codigo_item_pedido_cliente AS item_pedido_cliente,
         i.codigo_credito_presumido, i.percentual_credito_presumido, i.valor_credito_presumido,
         p.codigo_anp, p.descricao_anp
    FROM velmo_ven.item_saida_produto i
    JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
    JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal
    LEFT JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
    LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido
   WHERE n.id_nota_fiscal IS NOT NULL
  UNION ALL
  SELECT en.id_nota_fiscal, ie.sequencial_item_entrada, ie.codigo_material,
         left(COALESCE(NULLIF(trim(ie.detalhes), ''), m.descricao, ie.codigo_material), 120), cm.codigo_ncm,
         ie.codigo_natureza_operacao, COALESCE(ie.codigo_unidade_medida, m.unidade_medida), ie.quantidade,
         COALESCE(ie.valor_unitario, ie.valor_total / NULLIF(ie.quantidade, 0), 0), ie.valor_total, ie.desconto_nota,
         ie.codigo_situacao_tributaria, ie.modalidade_base_icms, ie.reducao_base_icms, ie.base_icms, ie.aliquota_icms,
         ie.valor_icms, ie.modalidade_base_st, ie.base_icms_st, ie.aliquota_icms_st, ie.valor_icms_st,
         ie.situacao_ipi, ie.base_ipi, ie.aliquota_ipi, ie.valor_ipi,
         ie.situacao_pis, ie.base_pis, ie.percentual_pis, ie.valor_pis,
         ie.situacao_cofins, ie.base_cofins, ie.percentual_cofins, ie.valor_cofins,
         CAST(NULL AS varchar), CAST(NULL AS varchar(15)), CAST(NULL AS varchar), CAST(NULL AS varchar(10)),
         CAST(NULL AS numeric), CAST(NULL AS numeric),
         CAST(NULL AS varchar(9)), CAST(NULL AS varchar(95))
    FROM velmo_mat.item_entrada ie
    JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = ie.sequencial_nota_entrada
    LEFT JOIN velmo_mat.material m ON m.codigo_material = ie.codigo_material
    LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal
   WHERE en.id_nota_fiscal IS NOT NULL;
