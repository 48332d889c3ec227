-- Supplier slip bar-code layouts per bank, the payable payment-modality row their pieces name,
-- the collection instructions of receivable titles with the rights to give them, and the
-- session's own slip-approval divergences.

-- The payment-modality row of a payable title; the bar-code pieces name its columns.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_titulo_pagar_modalidade;
CREATE TABLE IF NOT EXISTS velmo_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade    numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar       numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar,
  valor                         numeric(15,2),
  codigo_banco_modalidade       numeric(5) REFERENCES velmo_fin.banco,
  modalidade_pagamento          varchar(3),
  descricao_modalidade          varchar(200),
  codigo_empresa_local          numeric(5),
  codigo_filial                 varchar(3),
  codigo_indice                 numeric(5),
  hora_consulta_saldo           time(0),
  instrucao                     varchar(200),
  razao_social_favorecido       varchar(100),
  tipo_pessoa_favorecido        varchar(1) CHECK (tipo_pessoa_favorecido IN ('F', 'J')),
  cnpj_cpf_favorecido           varchar(20),
  razao_social_pagador          varchar(100),
  tipo_pessoa_pagador           varchar(1) CHECK (tipo_pessoa_pagador IN ('F', 'J')),
  cnpj_cpf_pagador              varchar(20),
  razao_social_sacador          varchar(100),
  tipo_pessoa_sacador           varchar(1) CHECK (tipo_pessoa_sacador IN ('F', 'J')),
  cnpj_cpf_sacador              varchar(20),
  codigo_banco_fornecedor       numeric(5),
  codigo_agencia_fornecedor     varchar(10),
  digito_agencia_fornecedor     varchar(2),
  conta_corrente_fornecedor     varchar(20),
  digito_conta_fornecedor       varchar(2),
  tipo_conta                    varchar(2),
  codigo_compensacao            varchar(3),
  finalidade_doc                varchar(5),
  finalidade_ted                varchar(5),
  comp_tipo_servico             varchar(5),
  tipo_documento                varchar(5),
  campo_livre                   varchar(25),
  codigo_barra_boleto           varchar(44),
  linha_digitavel_boleto        varchar(48),
  id_tipo_codbar                numeric(12),
  codigo_banco                  numeric(5),
  moeda                         varchar(1),
  digito_codigo_barra           varchar(1),
  fator_vencimento              numeric(4),
  valor_documento               numeric(15,2),
  carteira                      varchar(10),
  nosso_numero                  varchar(25),
  data_vencimento_boleto        timestamp(0),
  data_pagamento_boleto         timestamp(0),
  codigo_rastreamento           varchar(44),
  reconhecimento_divida         varchar(2),
  codigo_motivo_alegacao        varchar(4),
  indicativo_forma_pagamento    varchar(2),
  id_parametro_pagamento_inss   numeric(12),
  tipo_contribuinte             numeric(2),
  id_contribuinte               varchar(20),
  nome_contribuinte             varchar(100),
  codigo_receita_tributo        varchar(6),
  numero_referencia_tributo     varchar(20),
  codigo_divida_ativa           varchar(20),
  inscricao_estadual            varchar(20),
  numero_parcela_notificacao    varchar(20),
  exercicio                     varchar(8),
  renavam                       varchar(11),
  novo_renavam                  varchar(11),
  placa                         varchar(8),
  unidade_federativa            varchar(2),
  codigo_municipio              varchar(7),
  valor_receita_bruta_acumulada numeric(15,2),
  valor_outras_entidades        numeric(15,2),
  valor_honorario               numeric(15,2),
  pagamento_fgts                numeric(1) CHECK (pagamento_fgts IN (0, 1)),
  id_fgts                       varchar(20),
  numero_lacre_conect_social    varchar(20),
  digito_lacre_conect_social    varchar(2),
  tipo_chave                    varchar(2),
  chave_pix                     varchar(100),
  pix_qrcode                    varchar(500)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo ON velmo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- A bank's bar-code types; at most one per bank is its default (checked by the screen before
-- the save, not here: two stations saving at once are not kept apart).
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_tipo_codbar;
CREATE TABLE IF NOT EXISTS velmo_fin.tipo_codbar (
  id_tipo_codbar      numeric(12) PRIMARY KEY,
  codigo_banco        numeric(5) NOT NULL REFERENCES velmo_fin.banco,
  descricao           varchar(100),
  codigo_barra_padrao numeric(1) CHECK (codigo_barra_padrao IN (0, 1))
);
CREATE INDEX IF NOT EXISTS tipo_codbar_banco ON velmo_fin.tipo_codbar (codigo_banco);

-- The pieces of a type: which modality column receives which part of the bar code (tipo 0) or
-- of the typing line (tipo 1).
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_config_boleto;
CREATE TABLE IF NOT EXISTS velmo_fin.config_boleto (
  sequencial_config_boleto numeric(12) PRIMARY KEY,
  id_tipo_codbar           numeric(12) NOT NULL REFERENCES velmo_fin.tipo_codbar,
  codigo_banco             numeric(5) REFERENCES velmo_fin.banco,
  ordem                    numeric(5),
  descricao                varchar(100),
  nome_campo               varchar(128),
  posicao                  numeric(5),
  tamanho                  numeric(5),
  tipo                     numeric(1) NOT NULL DEFAULT 0 CHECK (tipo IN (0, 1))
);
CREATE INDEX IF NOT EXISTS config_boleto_tipo ON velmo_fin.config_boleto (id_tipo_codbar, tipo, ordem);

CREATE OR REPLACE VIEW velmo_fin.v_config_boleto AS
  SELECT c.sequencial_config_boleto, c.id_tipo_codbar, c.codigo_banco, c.ordem, c.descricao, c.nome_campo, c.posicao,
         c.tamanho, c.tipo,
         CAST(CASE c.tipo WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END AS varchar(20)) AS descricao_tipo
    FROM velmo_fin.config_boleto c;

-- Collection instructions: whether one takes a complement, whether it may be given on a
-- receivable title; an instruction given to a title keeps its date, user and observation.
ALTER TABLE velmo_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS complemento            numeric(1) NOT NULL DEFAULT 0 CHECK (complemento IN (0, 1)),
  ADD COLUMN IF NOT EXISTS visivel_titulo_receber numeric(1) NOT NULL DEFAULT 1 CHECK (visivel_titulo_receber IN (0, 1));
ALTER TABLE velmo_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS data         timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario      varchar(60),
  ADD COLUMN IF NOT EXISTS observacao   varchar(1024),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);

-- The users who may give an instruction. An instruction without rows here is free to every
-- user; one with rows only to the users listed (names as the database reports them, in upper
-- case). Read by velmo_fin.pkg_instrucao_cobranca__permissao_usuario.
CREATE TABLE IF NOT EXISTS velmo_fin.instrucao_cobranca_usuario (
  codigo_instrucao numeric(5) NOT NULL REFERENCES velmo_fin.instrucao_cobranca,
  usuario          varchar(60) NOT NULL,
  PRIMARY KEY (codigo_instrucao, usuario)
);

-- What the last slip-approval check of this session found changed. Private to the session,
-- like the selection table: a check empties and writes only its own session's rows.
CREATE TABLE IF NOT EXISTS velmo_fin.divergencia_homologacao_boleto_sessao (
  sessao                    text NOT NULL DEFAULT velmo.sessao(),
  sequencial_conta_corrente numeric(12),
  id_especie_cobranca       numeric(12),
  sequencial_titulo_receber numeric(12),
  campo_alterado            varchar(100),
  valor_antigo              varchar(4000),
  valor_novo                varchar(4000)
);
CREATE INDEX IF NOT EXISTS divergencia_homologacao_boleto_sessao_i
  ON velmo_fin.divergencia_homologacao_boleto_sessao (sessao);
CREATE OR REPLACE VIEW velmo_fin.divergencia_homologacao_boleto AS
  SELECT sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo
    FROM velmo_fin.divergencia_homologacao_boleto_sessao WHERE sessao = velmo.sessao();
