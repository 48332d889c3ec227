-- The entry of the freight CT-e of an integrated load as purchase notes: the day the automatic
-- entry-tax rules start, the received-documents table the purchase-note browser lists (one row per
-- access key), and the company's entry category, account and cost object of the CT-e.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS inicio_imposto_entrada_auto date;

CREATE TABLE IF NOT EXISTS velmo_fis.mde_consultaretorno (
  chave                      varchar(44)  NOT NULL,
  codigo_empresa             numeric(5)   NOT NULL REFERENCES velmo_fis.empresa,
  dhemi                      timestamp(0),
  tipo_consulta              varchar(10),
  serie                      numeric(5),
  nnf                        numeric(12),
  situacao_nfe               varchar(1),
  valor_total                numeric(15,2),
  cnpj_emitente              varchar(18),
  nome_emitente              varchar(100),
  cienciaoperacao_confirmada varchar(1) CHECK (cienciaoperacao_confirmada IN ('S', 'N')),
  xml_download               varchar(1) CHECK (xml_download IN ('S', 'N')),
  xml_exportado              varchar(1) CHECK (xml_exportado IN ('S', 'N')),
  arquivo_xml_invalido       varchar(1) CHECK (arquivo_xml_invalido IN ('S', 'N')),
  chave_importadamanual      varchar(1) CHECK (chave_importadamanual IN ('S', 'N')),
  webservice_retorno         varchar(200),
  data_hora_criacao          timestamp(0),
  CONSTRAINT mde_consultaretorno_chave UNIQUE (chave)
);
CREATE INDEX IF NOT EXISTS mde_consultaretorno_empresa ON velmo_fis.mde_consultaretorno (codigo_empresa, dhemi);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS multicte_categoria      numeric(12) REFERENCES velmo_mat.categoria_nota_entrada,
  ADD COLUMN IF NOT EXISTS multicte_comp_categoria numeric(12),
  ADD COLUMN IF NOT EXISTS multicte_conta_contabil numeric(12) REFERENCES velmo_fis.conta_contabil,
  ADD COLUMN IF NOT EXISTS multicte_objeto_custo   numeric(12) REFERENCES velmo_ger.objeto_custo;
