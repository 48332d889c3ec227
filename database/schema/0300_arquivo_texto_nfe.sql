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
CREATE TABLE IF NOT EXISTS velmo_ven.item_saida_produto_lote (
  id_item_saida_produto_lote numeric(12) PRIMARY KEY,
  id_item_saida_produto      numeric(12) NOT NULL REFERENCES velmo_ven.item_saida_produto ON DELETE CASCADE,
  peso                       numeric(15,3) NOT NULL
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
