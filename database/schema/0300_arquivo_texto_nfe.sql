-- The legacy NF-e hand-off: the folder, environment, web emitter and conference report of the
-- company's sales parameters, and the text each note was last handed over with.

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS pasta_destino_nfe         varchar(500),
  ADD COLUMN IF NOT EXISTS ip_nfe                    varchar(100),
  ADD COLUMN IF NOT EXISTS porta_nfe                 numeric(5),
  ADD COLUMN IF NOT EXISTS imprime_danfe_conferencia numeric(1);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_arquivo_texto_nfe;

ALTER TABLE velmo_mat.arquivo_texto_nfe
  ALTER COLUMN id_arquivo_texto_nfe SET DEFAULT nextval('velmo_mat.sq_arquivo_texto_nfe'),
  ADD COLUMN IF NOT EXISTS nfe             text,
  ADD COLUMN IF NOT EXISTS data_criacao    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_arquivo_texto_nfe_entrada;

CREATE TABLE IF NOT EXISTS velmo_mat.arquivo_texto_nfe_entrada (
  id_arquivo_texto_nfe_entrada numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_arquivo_texto_nfe_entrada'),
  sequencial_nota_entrada      numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada,
  nfe                          text,
  data_criacao                 timestamp(0),
  usuario_criacao              varchar(30)
);
CREATE INDEX IF NOT EXISTS arquivo_texto_nfe_entrada_nota
  ON velmo_mat.arquivo_texto_nfe_entrada (sequencial_nota_entrada);

-- The weighings of an outgoing item and the item's own taxes, as the NF-e item groups read them.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_saida_produto_lote;
CREATE TABLE IF NOT EXISTS velmo_ven.item_saida_produto_lote (
  id_item_saida_produto_lote numeric(12) PRIMARY KEY,
  id_item_saida_produto      numeric(12) NOT NULL REFERENCES velmo_ven.item_saida_produto ON DELETE CASCADE,
  id_lote                    numeric(12),
  peso                       numeric(15,3) NOT NULL DEFAULT 0 CHECK (peso >= 0),
  numero_caixa               numeric(12),
  data_producao              timestamp(0)
);
CREATE INDEX IF NOT EXISTS item_saida_produto_lote_item
  ON velmo_ven.item_saida_produto_lote (id_item_saida_produto);

ALTER TABLE velmo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS modalidade_base_icms    numeric(1),
  ADD COLUMN IF NOT EXISTS base_icms               numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms           numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms              numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_base_icms       numeric(7,4),
  ADD COLUMN IF NOT EXISTS modalidade_base_st      numeric(1),
  ADD COLUMN IF NOT EXISTS base_icms_st            numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st        numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st           numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_ipi            varchar(3),
  ADD COLUMN IF NOT EXISTS base_ipi                numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi            numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi               numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_pis            varchar(3),
  ADD COLUMN IF NOT EXISTS base_pis                numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_pis          numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis               numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_cofins         varchar(3),
  ADD COLUMN IF NOT EXISTS base_cofins             numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_cofins       numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_cofins            numeric(15,2);

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS recupera_ipi numeric(1);

-- What the conference report shows of the NF-e records handed over: the header, the items and
-- the bills of each record's outgoing note. Dates stay YYYY-MM-DD texts, as the emitter reads them.
CREATE OR REPLACE VIEW velmo_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal AS id_nota, nf.id_nota_fiscal, 0 AS tipo_documento,
         nf.numero_documento, nf.serie, nf.chave_acesso,
         e.razao_social AS razao_social_emitente, e.cgc AS cnpj_emitente, e.uf AS uf_emitente,
         COALESCE(nf.nome_dest, c.razao_social) AS nome_destinatario, c.uf AS uf_destinatario,
         to_char(COALESCE(nf.data_emissao, n.data_emissao), 'YYYY-MM-DD') AS data_emissao,
         to_char(n.data_saida, 'YYYY-MM-DD') AS data_saida_entrada,
         n.valor_total AS valor_total_nota, n.peso_bruto, n.peso_liquido,
         n.observacoes_corpo AS informacoes_complementares, n.observacoes AS informacoes_fisco
    FROM velmo_nfe.nota_fiscal nf
    JOIN velmo_mat.nota_saida n ON n.id_nota_fiscal = nf.id_nota_fiscal
    JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente;

CREATE OR REPLACE VIEW velmo_nfe.vw_item_nfe2 AS
  SELECT n.id_nota_fiscal AS id_nota, i.id_item_saida_produto, p.codigo_produto,
         COALESCE(p.descricao_faturamento, '') AS descricao, cf.codigo_ncm AS ncm,
         i.codigo_situacao_tributaria AS cst, i.codigo_natureza_operacao AS cfop,
         COALESCE(i.codigo_unidade_medida, p.unidade_medida) AS unidade,
         CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE i.peso END AS quantidade,
         CAST(round(i.valor_unitario, 4) AS varchar) AS valor_unitario,
         i.valor_total, i.base_icms, i.valor_icms, i.valor_ipi, i.aliquota_icms, i.aliquota_ipi
    FROM velmo_ven.item_saida_produto i
    JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
    JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal
   WHERE n.id_nota_fiscal IS NOT NULL;

CREATE OR REPLACE VIEW velmo_nfe.vw_fatura2 AS
  SELECT n.id_nota_fiscal AS id_nota, t.numero_titulo,
         to_char(t.data_vencimento, 'YYYY-MM-DD') AS data_vencimento, t.valor
    FROM velmo_fin.relacionamento_titulo_receber r
    JOIN velmo_fin.titulo_receber t ON t.id_titulo_receber = r.id_titulo_receber
    JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
   WHERE n.id_nota_fiscal IS NOT NULL;
