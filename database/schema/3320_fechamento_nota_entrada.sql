-- What closing and reopening a purchase note reads and writes: the recipient manifestation
-- history, the return batches of the occurrence bulletins, the stock inventories that block a
-- note's dates, the closed tax apurations, the payables approval levels, and the settings of the
-- checks. Every statement can run again on a migrated database and changes nothing then.

-- The recipient manifestations sent for a supplier's document (event 1: confirmation of the
-- operation; 2 ignorance; 3 operation not done; 4 awareness), with what the authority answered.
CREATE SEQUENCE IF NOT EXISTS velmo_nfe.sq_historico_manifesto;
CREATE TABLE IF NOT EXISTS velmo_nfe.historico_manifesto (
  id_historico_manifesto numeric(12) PRIMARY KEY DEFAULT nextval('velmo_nfe.sq_historico_manifesto'),
  chave_acesso           varchar(44) NOT NULL,
  data_evento            timestamp(0) NOT NULL,
  evento                 varchar(1) NOT NULL CHECK (evento IN ('1', '2', '3', '4')),
  justificativa          varchar(255),
  usuario                varchar(30),
  webservice_retorno     text
);
CREATE INDEX IF NOT EXISTS historico_manifesto_chave ON velmo_nfe.historico_manifesto (chave_acesso, evento);

-- The situation the closing found at the authority ("AUTORIZADA", "CANCELADA") does not fit one letter.
ALTER TABLE velmo_fis.mde_consultaretorno ALTER COLUMN situacao_nfe TYPE varchar(20);

-- The return batches of an occurrence bulletin; a closed or reopened note ends or restarts them.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_lote_devolucao;
CREATE TABLE IF NOT EXISTS velmo_ven.lote_devolucao (
  id_lote_devolucao         numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_lote_devolucao'),
  id_boletim_ocorrencia_dev numeric(12) NOT NULL REFERENCES velmo_ven.boletim_ocorrencia_dev,
  data_inicio_processo      timestamp(0),
  data_fim_processo         timestamp(0),
  usuario_fim_processo      varchar(30)
);
CREATE INDEX IF NOT EXISTS lote_devolucao_boletim ON velmo_ven.lote_devolucao (id_boletim_ocorrencia_dev);

ALTER TABLE velmo_ven.boletim_ocorrencia_dev
  -- 1: the bulletin's goods go through the physical reception.
  ADD COLUMN IF NOT EXISTS gera_recepcao_fisica numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_ven.parametros
  -- The weight loss (percent of the note's quantity) a return may have before it is a divergence.
  ADD COLUMN IF NOT EXISTS limite_quebra_peso numeric(7,4) NOT NULL DEFAULT 0;
ALTER TABLE velmo_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS data_fim_processo    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_fim_processo varchar(30);

-- Stock inventories of a warehouse; situation 2 is a finished count.
CREATE TABLE IF NOT EXISTS velmo_pcp.inventario (
  id_inventario       numeric(12) PRIMARY KEY,
  codigo_almoxarifado numeric(12) NOT NULL REFERENCES velmo_mat.almoxarifado,
  situacao            numeric(1) NOT NULL DEFAULT 1,
  data_base_estoque   timestamp(0),
  data_fim_contagem   timestamp(0)
);
CREATE TABLE IF NOT EXISTS velmo_pcp.inventario_produto (
  id_inventario_produto numeric(12) PRIMARY KEY,
  id_inventario         numeric(12) NOT NULL REFERENCES velmo_pcp.inventario ON DELETE CASCADE,
  codigo_material       varchar(20) NOT NULL REFERENCES velmo_mat.material
);
CREATE INDEX IF NOT EXISTS inventario_produto_material ON velmo_pcp.inventario_produto (codigo_material);
CREATE TABLE IF NOT EXISTS velmo_pcp.parametros (
  codigo_empresa                numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  -- 1: an inventory counts from its stock base date; 0: from the end of its count.
  utiliza_data_base_inventario  numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_data_base_inventario IN (0, 1))
);

-- The tax apuration periods of a company; a period with a closing date takes no change.
CREATE TABLE IF NOT EXISTS velmo_fis.apuracao_icms (
  id_apuracao_icms numeric(12) PRIMARY KEY,
  codigo_empresa   numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  data_inicial     timestamp(0) NOT NULL,
  data_final       timestamp(0) NOT NULL,
  data_fechamento  timestamp(0)
);
CREATE INDEX IF NOT EXISTS apuracao_icms_empresa ON velmo_fis.apuracao_icms (codigo_empresa, data_inicial);
CREATE TABLE IF NOT EXISTS velmo_fis.apuracao_pis_cofins (
  id_apuracao_pis_cofins numeric(12) PRIMARY KEY,
  codigo_empresa         numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  data_inicial           timestamp(0) NOT NULL,
  data_final             timestamp(0) NOT NULL,
  data_fechamento        timestamp(0)
);
CREATE INDEX IF NOT EXISTS apuracao_pis_cofins_empresa ON velmo_fis.apuracao_pis_cofins (codigo_empresa, data_inicial);

-- The approval levels of payables: a species names its type, the type its levels, each level its
-- people; TIPO "V" endorses, "A" approves.
CREATE TABLE IF NOT EXISTS velmo_ger.tipo_alcada (
  id_tipo_alcada numeric(12) PRIMARY KEY,
  descricao      varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS velmo_ger.alcada (
  id_alcada      numeric(12) PRIMARY KEY,
  id_tipo_alcada numeric(12) NOT NULL REFERENCES velmo_ger.tipo_alcada,
  descricao      varchar(100)
);
CREATE TABLE IF NOT EXISTS velmo_ger.alcada_hierarquia (
  id_alcada_hierarquia numeric(12) PRIMARY KEY,
  id_alcada            numeric(12) NOT NULL REFERENCES velmo_ger.alcada,
  codigo_funcionario   numeric(12) NOT NULL REFERENCES velmo_rh.funcionario,
  tipo                 varchar(1) NOT NULL CHECK (tipo IN ('V', 'A'))
);
ALTER TABLE velmo_fin.especie_titulo
  ADD COLUMN IF NOT EXISTS id_tipo_alcada numeric(12) REFERENCES velmo_ger.tipo_alcada;
ALTER TABLE velmo_fin.parametros
  -- not 0: a note may be reopened whatever its payables' approval.
  ADD COLUMN IF NOT EXISTS aprova_titulo_fechamento_nota numeric(1) NOT NULL DEFAULT 0,
  -- 1: an approver of the payables' species may reopen a note whose payables are approved.
  ADD COLUMN IF NOT EXISTS permite_aprovacao_criador     numeric(1) NOT NULL DEFAULT 0;

-- The return note an entry note is tied to.
CREATE TABLE IF NOT EXISTS velmo_mat.entrada_nota_devolucao (
  sequencial_nota_entrada numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  id_nota_devolucao       numeric(12) NOT NULL REFERENCES velmo_mat.nota_devolucao,
  PRIMARY KEY (sequencial_nota_entrada, id_nota_devolucao)
);

-- The purchase console's occurrences: their kind and operation, their approval, and the
-- complementary note an origin note's occurrence is settled by.
ALTER TABLE velmo_mat.ocorrencias_compras
  -- "NF": note against physical; "RF" physical reception...
  ADD COLUMN IF NOT EXISTS tipo_divergencia varchar(5),
  -- "C": accept and ask for a complementary note.
  ADD COLUMN IF NOT EXISTS tipo_operacao    varchar(1);
ALTER TABLE velmo_mat.nota_entrada_ocorrencia
  ADD COLUMN IF NOT EXISTS data_aprovacao              timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_nota_complemento numeric(12) REFERENCES velmo_mat.nota_entrada ON DELETE SET NULL;
CREATE INDEX IF NOT EXISTS nota_entrada_ocorrencia_complemento ON velmo_mat.nota_entrada_ocorrencia (sequencial_nota_complemento);

ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT velmo.sysdate();

ALTER TABLE velmo_mat.estado
  -- The state's organ code at the national distribution service ("35" for SP, "91" national).
  ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz varchar(2);
UPDATE velmo_mat.estado e SET codigo_orgao_sefaz = c.codigo
  FROM (VALUES ('RO','11'),('AC','12'),('AM','13'),('RR','14'),('PA','15'),('AP','16'),('TO','17'),('MA','21'),('PI','22'),
               ('CE','23'),('RN','24'),('PB','25'),('PE','26'),('AL','27'),('SE','28'),('BA','29'),('MG','31'),('ES','32'),
               ('RJ','33'),('SP','35'),('PR','41'),('SC','42'),('RS','43'),('MS','50'),('MT','51'),('GO','52'),('DF','53'))
       AS c(uf, codigo)
 WHERE e.uf = c.uf AND e.codigo_orgao_sefaz IS NULL;

ALTER TABLE velmo.config_velmo
  -- 1: closing a purchase note checks the supplier's document at the tax authority.
  ADD COLUMN IF NOT EXISTS valida_situacao_ne_fechamento numeric(1) NOT NULL DEFAULT 0;

-- The national distribution service of the documents of an interested party.
INSERT INTO velmo_nfe.endereco_servico_autoridade (documento, uf, ambiente, servico, url) VALUES
  ('NFE', 'AN', 1, 'NFeDistribuicaoDFe', 'https://www1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx'),
  ('NFE', 'AN', 2, 'NFeDistribuicaoDFe', 'https://hom1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx')
ON CONFLICT DO NOTHING;
