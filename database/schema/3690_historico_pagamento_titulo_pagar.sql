-- What the payment history of a payable title reads: the settlement's kind, user, additions and
-- discounts, rate and observation on direct and invoice payments; invoice payments waiting for
-- approval; reversed payments with the movement undone and the one that undid it; conversions;
-- and the occurrences of a title (who may use a kind, who may delete, the logistics link).
-- Every statement can run again on a migrated database and changes nothing then.

ALTER TABLE velmo_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(3) REFERENCES velmo_fin.tipo_baixa,
  ADD COLUMN IF NOT EXISTS usuario           varchar(60),
  ADD COLUMN IF NOT EXISTS data_criacao      timestamp(0) DEFAULT velmo.sysdate(),
  ADD COLUMN IF NOT EXISTS acrescimo1        numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2        numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1         numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_liquido     numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cotacao     numeric(15,6),
  ADD COLUMN IF NOT EXISTS observacao        varchar(500);

-- An invoice payment names the invoice title it went through, or the goods-return note whose
-- abatement it is; origin LTR when it came from receivables.
ALTER TABLE velmo_fin.pagamento_fatura
  ADD COLUMN IF NOT EXISTS sequencial_titulo_fatura      numeric(12) REFERENCES velmo_fin.titulo_pagar,
  ADD COLUMN IF NOT EXISTS nota_devolucao                numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(12) REFERENCES velmo_fin.movimento_bancario,
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa             numeric(3) REFERENCES velmo_fin.tipo_baixa,
  ADD COLUMN IF NOT EXISTS usuario                       varchar(60),
  ADD COLUMN IF NOT EXISTS data_criacao                  timestamp(0) DEFAULT velmo.sysdate(),
  ADD COLUMN IF NOT EXISTS acrescimo1                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS moeda_pagamento               numeric(5),
  ADD COLUMN IF NOT EXISTS valor_cotacao                 numeric(15,6),
  ADD COLUMN IF NOT EXISTS origem_lancamento             varchar(5);

-- Invoice payments waiting in the approval workflow (situacao P pending).
CREATE SEQUENCE IF NOT EXISTS velmo_ger.sq_pagamento_fatura_wf START 1000;
CREATE TABLE IF NOT EXISTS velmo_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf        numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ger.sq_pagamento_fatura_wf'),
  sequencial_titulo_pagar       numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar ON DELETE CASCADE,
  sequencial_titulo_fatura      numeric(12) REFERENCES velmo_fin.titulo_pagar,
  nota_devolucao                numeric(12),
  sequencial_movimento_bancario numeric(12) REFERENCES velmo_fin.movimento_bancario,
  situacao                      varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'A', 'R')),
  data_pagamento                timestamp(0) NOT NULL,
  codigo_tipo_baixa             numeric(3) REFERENCES velmo_fin.tipo_baixa,
  usuario                       varchar(60),
  data_criacao                  timestamp(0) DEFAULT velmo.sysdate(),
  valor_bruto                   numeric(15,2) NOT NULL DEFAULT 0,
  acrescimo1                    numeric(15,2),
  acrescimo2                    numeric(15,2),
  desconto1                     numeric(15,2),
  desconto2                     numeric(15,2),
  valor_liquido                 numeric(15,2) NOT NULL DEFAULT 0,
  moeda_pagamento               numeric(5),
  valor_cotacao                 numeric(15,6),
  observacao                    varchar(500),
  origem_lancamento             varchar(5)
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_wf_titulo ON velmo_ger.pagamento_fatura_wf (sequencial_titulo_pagar);

-- A reversal: the bank movement undone and the movement that undid it, and per title what the
-- reversed settlement had paid.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_estorno_pagamento START 1000;
CREATE TABLE IF NOT EXISTS velmo_fin.estorno_pagamento (
  id_estorno_pagamento           numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_estorno_pagamento'),
  sequencial_movimento_estornado numeric(12) REFERENCES velmo_fin.movimento_bancario,
  sequencial_movimento_gerado    numeric(12) REFERENCES velmo_fin.movimento_bancario,
  data                           timestamp(0) NOT NULL,
  usuario                        varchar(60),
  data_criacao                   timestamp(0) DEFAULT velmo.sysdate(),
  observacao                     varchar(500)
);
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_estorno_pagamento_titulo START 1000;
CREATE TABLE IF NOT EXISTS velmo_fin.estorno_pagamento_titulo (
  id_estorno_pagamento_titulo numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_estorno_pagamento_titulo'),
  id_estorno_pagamento        numeric(12) NOT NULL REFERENCES velmo_fin.estorno_pagamento ON DELETE CASCADE,
  sequencial_titulo_pagar     numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar ON DELETE CASCADE,
  data_pagamento              timestamp(0) NOT NULL,
  codigo_tipo_baixa           numeric(3) REFERENCES velmo_fin.tipo_baixa,
  usuario                     varchar(60),
  data_criacao                timestamp(0) DEFAULT velmo.sysdate(),
  valor_bruto                 numeric(15,2) NOT NULL DEFAULT 0,
  acrescimo1                  numeric(15,2),
  acrescimo2                  numeric(15,2),
  desconto1                   numeric(15,2),
  desconto2                   numeric(15,2),
  valor_liquido               numeric(15,2) NOT NULL DEFAULT 0,
  moeda_pagamento             numeric(5),
  valor_cotacao               numeric(15,6),
  observacao                  varchar(500)
);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_titulo ON velmo_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

-- A conversion: its number, date and value; an item carries the value it took of its origin.
CREATE TABLE IF NOT EXISTS velmo_fin.conversao_titulo_pagar (
  sequencial_conversao numeric(12) PRIMARY KEY,
  data                 timestamp(0) NOT NULL,
  valor                numeric(15,2) NOT NULL DEFAULT 0,
  usuario              varchar(60)
);
ALTER TABLE velmo_fin.item_conversao_pagar
  ADD COLUMN IF NOT EXISTS valor numeric(15,2);

-- Occurrences: a kind open to every user unless users are named for it; an employee may delete
-- occurrences only with the flag; a logistics occurrence owns the title's occurrence it wrote.
CREATE TABLE IF NOT EXISTS velmo_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric(12) NOT NULL REFERENCES velmo_fin.ocorrencia_pagar ON DELETE CASCADE,
  usuario             varchar(60) NOT NULL,
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1) NOT NULL DEFAULT 0 CHECK (permite_excluir_ocorrencia IN (0, 1));
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_ocorrencia_logistica START 1000;
CREATE TABLE IF NOT EXISTS velmo_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_ocorrencia_logistica'),
  id_historico_ocorrencia numeric(12) REFERENCES velmo_fin.historico_ocorrencia ON DELETE SET NULL,
  descricao               varchar(200)
);
CREATE INDEX IF NOT EXISTS ocorrencia_logistica_historico ON velmo_fin.ocorrencia_logistica (id_historico_ocorrencia);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_criacao ON velmo_fin.historico_ocorrencia (sequencial_titulo_pagar, data_criacao);

-- Settlement transactions that offset payables against receivables (tipo CD): the payable
-- titles and the receivable settlements of each.
CREATE TABLE IF NOT EXISTS velmo_fin.transacao_liquidacao (
  id_transacao_liquidacao numeric(12) PRIMARY KEY,
  tipo                    varchar(2) NOT NULL,
  data                    timestamp(0) DEFAULT velmo.sysdate()
);
CREATE TABLE IF NOT EXISTS velmo_fin.transacao_titulo_pagar (
  id_transacao_liquidacao numeric(12) NOT NULL REFERENCES velmo_fin.transacao_liquidacao ON DELETE CASCADE,
  sequencial_titulo_pagar numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar ON DELETE CASCADE,
  PRIMARY KEY (id_transacao_liquidacao, sequencial_titulo_pagar)
);
CREATE INDEX IF NOT EXISTS transacao_titulo_pagar_titulo ON velmo_fin.transacao_titulo_pagar (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS velmo_fin.transacao_receber_pagar (
  id_transacao_liquidacao       numeric(12) NOT NULL REFERENCES velmo_fin.transacao_liquidacao ON DELETE CASCADE,
  sequencial_recebimento_fatura numeric(12) NOT NULL REFERENCES velmo_fin.recebimento_fatura ON DELETE CASCADE,
  PRIMARY KEY (id_transacao_liquidacao, sequencial_recebimento_fatura)
);
