-- The in-process e-document panel: what it lists of each NF-e, the company's e-document and
-- sales parameters it reads, the checks of a cattle-purchase order's settlement, and each
-- user's printing preference.

ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS tipo_documento        numeric(1) DEFAULT 1 CHECK (tipo_documento IN (0, 1)),  -- 1 outgoing, 0 incoming
  ADD COLUMN IF NOT EXISTS origem                varchar(2),     -- A automatic (billing), FE settlement entry note ...
  ADD COLUMN IF NOT EXISTS sequencial_nota       numeric(12),    -- the outgoing or incoming note
  ADD COLUMN IF NOT EXISTS visualizar            numeric(1) NOT NULL DEFAULT 1 CHECK (visualizar IN (0, 1)),
  ADD COLUMN IF NOT EXISTS numero_protocolo      varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao      timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS data_cancelamento     timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_recibo         varchar(20),
  ADD COLUMN IF NOT EXISTS arquivo_tx2           text,
  ADD COLUMN IF NOT EXISTS usuario_criacao       varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao          timestamp(0) DEFAULT velmo.sysdate();

ALTER TABLE velmo_nfe.parametros
  ADD COLUMN IF NOT EXISTS edoc_serie_scan            varchar(3),
  ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia  varchar(4000),
  ADD COLUMN IF NOT EXISTS edoc_delimitador           varchar(5),
  ADD COLUMN IF NOT EXISTS impressoras_edoc           varchar(4000),
  ADD COLUMN IF NOT EXISTS versao_cte_modal           varchar(10),
  ADD COLUMN IF NOT EXISTS qtd_dias_notificacao       numeric(5),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS id_csrt_resp_tecnico       numeric(5),
  ADD COLUMN IF NOT EXISTS envia_hash_resp_tecnico    numeric(1),
  ADD COLUMN IF NOT EXISTS ativa_controle_epec        numeric(1),
  ADD COLUMN IF NOT EXISTS controle_epec_intervalo    numeric(5),
  ADD COLUMN IF NOT EXISTS arquivo_logo               varchar(500);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_recibo_pgto_entrega    numeric(1),
  ADD COLUMN IF NOT EXISTS integra_safe_trace             numeric(1),
  ADD COLUMN IF NOT EXISTS nao_enviar_transp_op_intermun  numeric(1),
  ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric(12),
  ADD COLUMN IF NOT EXISTS permite_contigencia_fsda       numeric(1),
  -- 1: a cattle-purchase order's settlement notes need their ICMS payment guides
  ADD COLUMN IF NOT EXISTS exige_guia_recolhimento        numeric(1);

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);

-- Settlements count for the panel once closed; the kind of each of their notes (F producer's
-- note, P own entry note, C complementary).
ALTER TABLE velmo_pec.acerto
  ADD COLUMN IF NOT EXISTS encerrado numeric(1) NOT NULL DEFAULT 0 CHECK (encerrado IN (0, 1));
ALTER TABLE velmo_pec.acerto_nota_fiscal
  ADD COLUMN IF NOT EXISTS tipo_nota varchar(1) NOT NULL DEFAULT 'P' CHECK (tipo_nota IN ('F', 'P', 'C'));

-- The ICMS payment guides of a cattle-purchase order, and the state of its slaughter-map
-- settlement ("F" closed).
CREATE TABLE IF NOT EXISTS velmo_pec.guia_recolhimento_icms (
  id_guia_recolhimento numeric(12) PRIMARY KEY,
  id_ordem_compra_gado numeric(12) NOT NULL REFERENCES velmo_pec.ordem_compra_gado,
  valor                numeric(15,2)
);
CREATE INDEX IF NOT EXISTS guia_recolhimento_icms_ordem ON velmo_pec.guia_recolhimento_icms (id_ordem_compra_gado);
CREATE TABLE IF NOT EXISTS velmo_pec.apuracao_abate (
  id_ordem_compra_gado numeric(12) PRIMARY KEY REFERENCES velmo_pec.ordem_compra_gado,
  situacao             varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'F'))
);

-- Each database user's printing preference (by the entity of the user's employee row).
CREATE SEQUENCE IF NOT EXISTS velmo.sq_usuario_preferencias;
CREATE TABLE IF NOT EXISTS velmo.usuario_preferencias (
  id_usuario_preferencias numeric(12) PRIMARY KEY,
  utiliza_impressao_edoc  numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_impressao_edoc IN (0, 1)),
  impressora              varchar(200),
  id_entidade             numeric(12) REFERENCES velmo_ven.entidade
);
CREATE UNIQUE INDEX IF NOT EXISTS usuario_preferencias_entidade ON velmo.usuario_preferencias (id_entidade);

-- What the panel's selection reads of the sales parameters: the "cancelled" band over the DANFE
-- of a cancelled note, and documents printed as PDF.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS nfe_tarja_cancelada   numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_documento_pdf numeric(1);
