-- What the shared helper routines read: the configuration columns they use, the companies, and
-- the fiscal, business-rule and slip-approval tables of their checks. Each subsystem adds its
-- own columns to these tables with its own migrations.

ALTER TABLE velmo.config_velmo
  ADD COLUMN ativa_log_auditoria numeric(1),   -- 0: the audit log is written
  ADD COLUMN codigo_pais_empresa numeric(5),   -- 5860: ICMS taken out of a base that includes it
  ADD COLUMN moeda_nacional      numeric(5);   -- currency index of the national currency

-- Companies.
CREATE TABLE velmo_fis.empresa (
  codigo_empresa numeric(5) PRIMARY KEY,
  razao_social   varchar(100) NOT NULL,
  logotipo       bytea,
  ramo_atividade varchar(4)    -- FRIG, SOAP, AGRI, OUTR
);

-- Tax situations (CST) and operation natures.
CREATE TABLE velmo_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(4) PRIMARY KEY,
  diferimento                numeric(1) NOT NULL DEFAULT 0 CHECK (diferimento IN (0, 1)),
  tributacao_monofasica      numeric(1) NOT NULL DEFAULT 0 CHECK (tributacao_monofasica IN (0, 1))
);

CREATE TABLE velmo_mat.natureza_operacao (
  codigo_natureza_operacao numeric(10) NOT NULL,
  tipo_natureza            varchar(3) NOT NULL,
  operacao_st_dief         varchar(10),
  operacao_st_dief_sem     varchar(10),
  PRIMARY KEY (codigo_natureza_operacao, tipo_natureza)
);

-- Purchase notes and their items (the apportioned discount and expenses of each item).
CREATE TABLE velmo_mat.nota_entrada (
  sequencial_nota_entrada numeric(12) PRIMARY KEY,
  codigo_indice           numeric(5)    -- currency index of the note
);

CREATE TABLE velmo_mat.item_entrada (
  sequencial_item_entrada numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada,
  valor_total             numeric(15,2) NOT NULL DEFAULT 0,
  desconto_nota           numeric(15,2) NOT NULL DEFAULT 0,
  despesas_acessorias     numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX item_entrada_nota ON velmo_mat.item_entrada (sequencial_nota_entrada);

-- Fiscal classification, materials, products and fuel data.
CREATE TABLE velmo_fis.classificacao_fiscal (
  codigo_classificacao_fiscal numeric(10) PRIMARY KEY,
  codigo_ncm                  varchar(10),
  unidade_tributavel          varchar(6)
);

CREATE TABLE velmo_mat.material (
  codigo_material varchar(20) PRIMARY KEY,
  unidade_medida  varchar(6)
);

CREATE TABLE velmo_ven.produto (
  sequencial_produto          numeric(12) PRIMARY KEY,
  codigo_material             varchar(20) REFERENCES velmo_mat.material,
  unidade_medida              varchar(6),
  codigo_classificacao_fiscal numeric(10) REFERENCES velmo_fis.classificacao_fiscal,
  codigo_produto_anp          varchar(9)
);
CREATE INDEX produto_material ON velmo_ven.produto (codigo_material, unidade_medida);

CREATE TABLE velmo_fis.combustiveis_trib_monofasic (
  id_combustivel_trib_monofasic numeric(12) PRIMARY KEY,
  codigo_produto_anp            varchar(9) NOT NULL,
  data_inicio_vigencia          timestamp(0),
  data_fim_vigencia             timestamp(0),
  adrem_icms                    numeric(15,4) NOT NULL DEFAULT 0,
  indice_mistura                numeric(15,4) NOT NULL DEFAULT 0
);
CREATE INDEX combustiveis_trib_monofasic_anp ON velmo_fis.combustiveis_trib_monofasic (codigo_produto_anp);

-- Sales parameters of each company: the registry-query switches and the weighing rules.
CREATE TABLE velmo_ven.parametros (
  codigo_empresa                 numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  consultar_sefaz_cadastro       numeric(1) NOT NULL DEFAULT 0,
  consultar_sefaz_pedido         numeric(1) NOT NULL DEFAULT 0,
  consultar_sefaz_romaneio       numeric(1) NOT NULL DEFAULT 0,
  consultar_sefaz_expedicao      numeric(1) NOT NULL DEFAULT 0,
  consultar_sefaz_fat_saida      numeric(1) NOT NULL DEFAULT 0,
  consultar_sefaz_oc_originacao  numeric(1) NOT NULL DEFAULT 0,
  consultar_sefaz_fat_originacao numeric(1) NOT NULL DEFAULT 0,
  permite_pesagem_mult_romaneio  numeric(1) NOT NULL DEFAULT 0,
  desabilitar_pesagem_balancao   numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE velmo_ven.entidade (
  id_entidade            numeric(12) PRIMARY KEY,
  ativa                  numeric(1) NOT NULL DEFAULT 1,
  ignorar_consulta_sefaz numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE velmo_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(12) PRIMARY KEY,
  ativa                       numeric(1) NOT NULL DEFAULT 1
);

CREATE TABLE velmo_rh.funcionario (
  codigo_funcionario   numeric(12) PRIMARY KEY,
  username             varchar(30) UNIQUE,
  nome                 varchar(100),
  cte_permitir_faturar numeric(1)
);

-- Outside services registered for integration, and their resources.
CREATE TABLE velmo_mat.integracao_api (
  id_integracao_api numeric(12) PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(500)
);

CREATE TABLE velmo_mat.integracao_recurso (
  id_integracao_recurso numeric(12) PRIMARY KEY,
  id_integracao_api     numeric(12) NOT NULL REFERENCES velmo_mat.integracao_api,
  nome                  varchar(100) NOT NULL
);

-- States and customers.
CREATE TABLE velmo_mat.estado (
  uf               varchar(2) PRIMARY KEY,
  codigo_regiao_uf numeric(2)
);

CREATE TABLE velmo_fin.cliente (
  codigo_cliente numeric(12) PRIMARY KEY,
  uf             varchar(2)
);

-- Truck weighings and the loads that use them.
CREATE TABLE velmo_pec.categoria_pesagem (
  id_categoria_pesagem numeric(12) PRIMARY KEY,
  confere_faturamento  numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE velmo_pec.pesagem (
  id_pesagem           numeric(12) PRIMARY KEY,
  codigo_empresa       numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  id_categoria_pesagem numeric(12) REFERENCES velmo_pec.categoria_pesagem,
  data_criacao         timestamp(0) NOT NULL,
  cancelado            numeric(1) NOT NULL DEFAULT 0,
  tara                 numeric(15,3) NOT NULL DEFAULT 0
);

CREATE TABLE velmo_ven.romaneio (
  sequencial_romaneio        numeric(12) PRIMARY KEY,
  codigo_empresa             numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  id_pesagem                 numeric(12) REFERENCES velmo_pec.pesagem,
  sequencial_romaneio_mestre numeric(12) REFERENCES velmo_ven.romaneio
);
CREATE INDEX romaneio_pesagem ON velmo_ven.romaneio (id_pesagem);

-- Banks, accounts and the approval of slip printing per account and collection kind.
CREATE TABLE velmo_fin.conta_corrente (
  sequencial_conta_corrente numeric(12) PRIMARY KEY,
  numero_conta              varchar(20) NOT NULL,
  digito                    varchar(2)
);

CREATE TABLE velmo_fin.banco (
  codigo_banco              numeric(5) PRIMARY KEY,
  sequencial_conta_corrente numeric(12) REFERENCES velmo_fin.conta_corrente
);

CREATE TABLE velmo_fin.homologacao_boleto (
  id_especie_cobranca       numeric(12) NOT NULL,
  sequencial_conta_corrente numeric(12) NOT NULL REFERENCES velmo_fin.conta_corrente,
  versao_patch              varchar(30),
  homologado                numeric(1),
  chave_boleto              varchar(500),
  PRIMARY KEY (id_especie_cobranca, sequencial_conta_corrente)
);

CREATE TABLE velmo_fin.titulo_receber (
  id_titulo_receber         numeric(12) PRIMARY KEY,
  codigo_banco              numeric(5) REFERENCES velmo_fin.banco,
  id_especie_cobranca       numeric(12),
  sequencial_conta_corrente numeric(12) REFERENCES velmo_fin.conta_corrente,
  seq_conta_correspondente  numeric(12) REFERENCES velmo_fin.conta_corrente
);

-- Outgoing notes and their electronic documents.
CREATE TABLE velmo_nfe.nota_fiscal (
  id_nota_fiscal numeric(12) PRIMARY KEY,
  situacao       varchar(1),    -- D typing, P, A authorised, G, C
  forma_emissao  numeric(1)     -- 1 normal, 2-5 contingency
);

CREATE TABLE velmo_mat.nota_saida (
  sequencial_nota_saida numeric(12) PRIMARY KEY,
  id_nota_fiscal        numeric(12) REFERENCES velmo_nfe.nota_fiscal
);

CREATE TABLE velmo_fin.relacionamento_titulo_receber (
  id_titulo_receber     numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  sequencial_nota_saida numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida,
  PRIMARY KEY (id_titulo_receber, sequencial_nota_saida)
);
CREATE INDEX relacionamento_titulo_receber_nota ON velmo_fin.relacionamento_titulo_receber (sequencial_nota_saida);
