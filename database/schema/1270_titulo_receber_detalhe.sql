-- The receivable title detail: what its show reads (configuration switches, the company's
-- financial and sales parameters, the user's right to change titles) and the money history of a
-- title (settlements of every source, bordereau, portfolio, commissions, cancelled settlements,
-- commission transfers by conversion).

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS utiliza_empresa_local         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_academico             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS controla_lucro_perda          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_emitente_titulo       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_corrente_titulo_receber numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS conta_moeda_internacional     numeric(1) DEFAULT 0;

ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_especie_cobranca     numeric(12) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS juros_mora                  numeric(7,4),
  ADD COLUMN IF NOT EXISTS obrig_aprov_receber_manuais numeric(1) DEFAULT 0;

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cancelamento numeric(5);

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_titulo varchar(1) DEFAULT '1';

ALTER TABLE velmo_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS gerar_estorno_comissao numeric(1) DEFAULT 0;

-- The portfolio a title is in now (velmo_fin.carteira_atual reads it).
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_carteira varchar(5);

CREATE TABLE IF NOT EXISTS velmo_fin.factoring (
  codigo_factoring numeric(12) PRIMARY KEY,
  razao_social     varchar(60) NOT NULL
);

ALTER TABLE velmo_fin.bordero
  ADD COLUMN IF NOT EXISTS codigo_factoring          numeric(12) REFERENCES velmo_fin.factoring,
  ADD COLUMN IF NOT EXISTS codigo_empresa_coligada   numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(12) REFERENCES velmo_fin.conta_corrente,
  ADD COLUMN IF NOT EXISTS id_produto_financeiro     numeric(12) REFERENCES velmo_fin.produto_financeiro,
  ADD COLUMN IF NOT EXISTS taxa                      numeric(15,4),
  ADD COLUMN IF NOT EXISTS custo_registro            numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_bruto               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_juros               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_tarifa              numeric(15,2),
  ADD COLUMN IF NOT EXISTS recompra                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_taxas              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_liquido             numeric(15,2);

CREATE TABLE IF NOT EXISTS velmo_fin.movimento_bancario (
  sequencial_movimento_bancario numeric(12) PRIMARY KEY,
  sequencial_conta_corrente     numeric(12) REFERENCES velmo_fin.conta_corrente,
  codigo_especie_movimento      varchar(5),
  documento                     numeric(12),
  data                          timestamp(0),
  valor                         numeric(15,2)
);

-- The settlement kinds' transaction codes, and the code a cheque settlement was made under.
CREATE TABLE IF NOT EXISTS velmo_fin.transacao_tipo_baixa (
  tipo             varchar(1) PRIMARY KEY,
  codigo_transacao varchar(10) NOT NULL
);

CREATE TABLE IF NOT EXISTS velmo_fin.recebimento_titulo (
  sequencial_recebimento_titulo numeric(12) PRIMARY KEY,
  sequencial_titulo_receber     numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  sequencial_movimento_bancario numeric(12) REFERENCES velmo_fin.movimento_bancario,
  codigo_tipo_baixa             numeric(3) REFERENCES velmo_fin.tipo_baixa,
  data_recebimento              timestamp(0) NOT NULL,
  usuario                       varchar(30),
  data_criacao                  timestamp(0) DEFAULT velmo.sysdate(),
  valor_bruto                   numeric(15,2),
  acrescimo1                    numeric(15,2),
  acrescimo2                    numeric(15,2),
  desconto1                     numeric(15,2),
  desconto2                     numeric(15,2),
  valor_liquido                 numeric(15,2),
  moeda_recebimento             numeric(5) REFERENCES velmo_fin.indice,
  valor_cotacao                 numeric(15,6)
);
CREATE INDEX IF NOT EXISTS recebimento_titulo_titulo ON velmo_fin.recebimento_titulo (sequencial_titulo_receber);

CREATE TABLE IF NOT EXISTS velmo_fin.recebimento_titulo_cheque (
  sequencial_recebimento_cheque numeric(12) PRIMARY KEY,
  sequencial_titulo_receber     numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  codigo_tipo_baixa             numeric(3) REFERENCES velmo_fin.tipo_baixa,
  data_recebimento              timestamp(0) NOT NULL,
  usuario                       varchar(30),
  data_criacao                  timestamp(0) DEFAULT velmo.sysdate(),
  numero_cheque                 numeric(12),
  codigo_banco                  numeric(5),
  agencia                       varchar(10),
  conta                         numeric(15),
  valor_bruto                   numeric(15,2),
  acrescimo1                    numeric(15,2),
  acrescimo2                    numeric(15,2),
  desconto1                     numeric(15,2),
  desconto2                     numeric(15,2),
  valor_liquido                 numeric(15,2),
  moeda_recebimento             numeric(5) REFERENCES velmo_fin.indice,
  valor_cotacao                 numeric(15,6)
);
CREATE INDEX IF NOT EXISTS recebimento_titulo_cheque_titulo ON velmo_fin.recebimento_titulo_cheque (sequencial_titulo_receber);

CREATE TABLE IF NOT EXISTS velmo_fin.transacao_baixas_efetuadas (
  sequencial_recebimento_cheque numeric(12) PRIMARY KEY REFERENCES velmo_fin.recebimento_titulo_cheque,
  codigo_transacao              varchar(10) NOT NULL
);

CREATE TABLE IF NOT EXISTS velmo_fin.recebimento_fatura (
  sequencial_recebimento_fatura numeric(12) PRIMARY KEY,
  sequencial_titulo_receber     numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  codigo_tipo_baixa             numeric(3) REFERENCES velmo_fin.tipo_baixa,
  data_recebimento              timestamp(0) NOT NULL,
  usuario                       varchar(30),
  data_criacao                  timestamp(0) DEFAULT velmo.sysdate(),
  valor_bruto                   numeric(15,2),
  acrescimo1                    numeric(15,2),
  acrescimo2                    numeric(15,2),
  desconto1                     numeric(15,2),
  desconto2                     numeric(15,2),
  valor_liquido                 numeric(15,2),
  valor_cotacao                 numeric(15,6),
  numero_comprovante_retencao   varchar(30),
  data_pagamento                timestamp(0),
  numero_fatura                 varchar(30),
  observacao                    varchar(2000),
  origem_lancamento             varchar(3)
);
CREATE INDEX IF NOT EXISTS recebimento_fatura_titulo ON velmo_fin.recebimento_fatura (sequencial_titulo_receber);

-- Invoice settlements waiting for their approval ("P" pending).
CREATE TABLE IF NOT EXISTS velmo_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf  numeric(12) PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  codigo_tipo_baixa         numeric(3) REFERENCES velmo_fin.tipo_baixa,
  data_recebimento          timestamp(0) NOT NULL,
  usuario                   varchar(30),
  data_criacao              timestamp(0) DEFAULT velmo.sysdate(),
  valor_bruto               numeric(15,2),
  acrescimo1                numeric(15,2),
  acrescimo2                numeric(15,2),
  desconto1                 numeric(15,2),
  desconto2                 numeric(15,2),
  valor_liquido             numeric(15,2),
  valor_cotacao             numeric(15,6),
  numero_comprovante_retencao varchar(30),
  data_pagamento            timestamp(0),
  numero_fatura             varchar(30),
  observacao                varchar(2000),
  situacao                  varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'A', 'R'))
);
CREATE INDEX IF NOT EXISTS recebimento_fatura_wf_titulo ON velmo_ger.recebimento_fatura_wf (sequencial_titulo_receber);

-- Exchange-contract movements of an invoice settlement: the foreign value and its rate.
CREATE TABLE IF NOT EXISTS velmo_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio  numeric(12) PRIMARY KEY,
  sequencial_recebimento_fatura numeric(12) NOT NULL REFERENCES velmo_fin.recebimento_fatura,
  valor                         numeric(15,2) NOT NULL,
  taxa_conversao                numeric(15,6) NOT NULL
);
CREATE INDEX IF NOT EXISTS movimento_contrato_cambio_fatura ON velmo_fin.movimento_contrato_cambio (sequencial_recebimento_fatura);

-- A supplier advance reimbursed by a receivable title.
CREATE TABLE IF NOT EXISTS velmo_fin.adiantamento_resarcimento (
  id_adiantamento_resarcimento numeric(12) PRIMARY KEY,
  sequencial_titulo_receber    numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  id_adiantamento_fornecedor   numeric(12),
  valor                        numeric(15,2)
);
CREATE INDEX IF NOT EXISTS adiantamento_resarcimento_titulo ON velmo_fin.adiantamento_resarcimento (sequencial_titulo_receber);

CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_conversao_titulo_receber START 1000;
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_item_conversao_receber START 1000;
CREATE TABLE IF NOT EXISTS velmo_fin.conversao_titulo_receber (
  sequencial_conversao numeric(12) PRIMARY KEY,
  data                 timestamp(0),
  codigo_cliente       numeric(12) REFERENCES velmo_fin.cliente
);
CREATE TABLE IF NOT EXISTS velmo_fin.item_conversao_receber (
  sequencial_item_conversao numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_item_conversao_receber'),
  sequencial_conversao      numeric(12) NOT NULL REFERENCES velmo_fin.conversao_titulo_receber,
  sequencial_titulo_origem  numeric(12) REFERENCES velmo_fin.titulo_receber,
  sequencial_titulo_destino numeric(12) REFERENCES velmo_fin.titulo_receber
);
CREATE INDEX IF NOT EXISTS item_conversao_receber_origem ON velmo_fin.item_conversao_receber (sequencial_titulo_origem);
CREATE INDEX IF NOT EXISTS item_conversao_receber_conversao ON velmo_fin.item_conversao_receber (sequencial_conversao);

-- The agents' commission entries of a title.
ALTER TABLE velmo_fin.conta_corrente_agente
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(12) REFERENCES velmo_fin.titulo_receber,
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_representante      numeric(12) REFERENCES velmo_fin.representante,
  ADD COLUMN IF NOT EXISTS data_liberacao            timestamp(0),
  ADD COLUMN IF NOT EXISTS status                    varchar(20),
  ADD COLUMN IF NOT EXISTS id_tipo_comissao          numeric(12) REFERENCES velmo_fin.tipo_comissao,
  ADD COLUMN IF NOT EXISTS codigo_instrucao          numeric(5) REFERENCES velmo_fin.instrucao_cobranca,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar   numeric(12);
CREATE INDEX IF NOT EXISTS conta_corrente_agente_titulo ON velmo_fin.conta_corrente_agente (sequencial_titulo_receber);

-- Settlements of a title that were cancelled: when, by whom, the settlement date and value.
CREATE TABLE IF NOT EXISTS velmo_fin.cancelamento_baixa_receber (
  id_cancelamento_baixa     numeric(12) PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  data_cancelamento         timestamp(0) NOT NULL,
  usuario                   varchar(30),
  data_baixa                timestamp(0),
  valor                     numeric(15,2)
);
CREATE INDEX IF NOT EXISTS cancelamento_baixa_receber_titulo ON velmo_fin.cancelamento_baixa_receber (sequencial_titulo_receber);

-- The document a title came from: the outgoing note's number.
CREATE OR REPLACE VIEW velmo_fin.v_relacionamento_titulo_receb AS
SELECT r.sequencial_titulo_receber, r.sequencial_nota_saida, r.sequencial_pedido, n.nota_saida AS numero_documento
  FROM velmo_fin.relacionamento_titulo_receber r
  LEFT JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida;

CREATE OR REPLACE VIEW velmo_fin.v_titulo_receber AS
SELECT t.sequencial_titulo_receber, t.codigo_empresa_local, t.codigo_empresa, t.codigo_indice, t.codigo_especie,
       t.numero_titulo, t.data_vencimento, t.valor, t.codigo_cliente
  FROM velmo_fin.titulo_receber t;

CREATE OR REPLACE VIEW velmo_fin.v_titulo_conta_corrente_agente AS
SELECT c.id_conta_corrente_agente, c.sequencial_titulo_receber, c.codigo_empresa, c.data_criacao, c.data_liberacao,
       c.status, c.codigo_representante, c.id_especie_comissao, e.nome AS descricao_especie_comissao, c.documento,
       c.valor_base, c.aliquota_comissao, c.valor AS valor_comissao, c.id_tipo_comissao,
       tc.descricao AS descricao_tipo_comissao, c.operacao, c.sequencial_pedido, c.codigo_instrucao,
       i.descricao AS descricao_instrucao, c.sequencial_titulo_pagar,
       tp.data_emissao AS emissao_titulo_pagar, tp.data_vencimento AS vencimento_titulo_pagar
  FROM velmo_fin.conta_corrente_agente c
  LEFT JOIN velmo_fin.especie_comissao e ON e.id_especie_comissao = c.id_especie_comissao
  LEFT JOIN velmo_fin.tipo_comissao tc ON tc.id_tipo_comissao = c.id_tipo_comissao
  LEFT JOIN velmo_fin.instrucao_cobranca i ON i.codigo_instrucao = c.codigo_instrucao
  LEFT JOIN velmo_fin.titulo_pagar tp ON tp.id_titulo_pagar = c.sequencial_titulo_pagar
 WHERE c.sequencial_titulo_receber IS NOT NULL;

CREATE OR REPLACE VIEW velmo_fin.v_cancelamento_tit_receber AS
SELECT c.sequencial_titulo_receber, c.data_cancelamento, c.usuario, c.data_baixa, c.valor
  FROM velmo_fin.cancelamento_baixa_receber c;

-- Accounting parameters by name: "p$dias_emissao_titulo_avulso" is the window, in days, in which
-- a manual title's issue date may be typed.
CREATE TABLE IF NOT EXISTS velmo_fis.parametro_contabil (
  nome    varchar(60) PRIMARY KEY,
  valor_n numeric(15,4),
  valor_c varchar(200)
);
