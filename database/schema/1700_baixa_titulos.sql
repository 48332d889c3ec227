-- Settling receivable titles by type: the types' bank defaults, the collection species a type
-- may not settle, the financial parameters' discount routes, the bank movement and receipt rows
-- with their ledger accounts, and the pre-dated cheques a settlement enters.

-- The kinds a type may have are not limited here: the settlement screen refuses the kinds it
-- does not settle.
ALTER TABLE velmo_fin.tipo_baixa DROP CONSTRAINT IF EXISTS tipo_baixa_tipo_check;
ALTER TABLE velmo_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente  numeric(12) REFERENCES velmo_fin.conta_corrente,
  ADD COLUMN IF NOT EXISTS permite_alterar_conta      numeric(1) NOT NULL DEFAULT 1 CHECK (permite_alterar_conta IN (0, 1)),
  ADD COLUMN IF NOT EXISTS codigo_historico_bancario  numeric(5) REFERENCES velmo_fin.historico_bancario,
  ADD COLUMN IF NOT EXISTS permite_alterar_historico  numeric(1) NOT NULL DEFAULT 1 CHECK (permite_alterar_historico IN (0, 1));

-- The accounts a type may deposit into; a type with no row here may use every account.
CREATE TABLE IF NOT EXISTS velmo_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa         numeric(3) NOT NULL REFERENCES velmo_fin.tipo_baixa,
  sequencial_conta_corrente numeric(12) NOT NULL REFERENCES velmo_fin.conta_corrente,
  PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);

-- A collection species paired with a type: titles of that species may not be settled with it.
CREATE TABLE IF NOT EXISTS velmo_fin.tipo_baixa_especie_cobranca (
  id_especie_cobranca numeric(12) NOT NULL REFERENCES velmo_fin.especie_cobranca,
  codigo_tipo_baixa   numeric(3) NOT NULL REFERENCES velmo_fin.tipo_baixa,
  PRIMARY KEY (id_especie_cobranca, codigo_tipo_baixa)
);
CREATE INDEX IF NOT EXISTS tipo_baixa_especie_cobranca_tipo ON velmo_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa);

ALTER TABLE velmo_fin.historico_bancario
  ADD COLUMN IF NOT EXISTS permite_alterar_especie numeric(1) NOT NULL DEFAULT 1 CHECK (permite_alterar_especie IN (0, 1));

-- The early-payment discount and the rebate routes, and the species of title of a cheque.
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS rec_desconto1_desconto_ate numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_desconto_ate numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_abatimento   numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_abatimento   numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_especie_cheque  numeric(12) REFERENCES velmo_fin.especie_titulo;

-- The history a company's receipts are deposited under.
ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS codigo_historico_recebimento numeric(5) REFERENCES velmo_fin.historico_bancario;

-- 1: a bank document is the movement's key and is unique per account and species.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS gera_doc_sequencial_bancario numeric(1) NOT NULL DEFAULT 0;

-- A movement's document is a text ("DIVERSOS" for several titles).
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_movimento_bancario START 100000;
ALTER TABLE velmo_fin.movimento_bancario
  ALTER COLUMN documento TYPE varchar(30) USING CAST(documento AS varchar(30)),
  ADD COLUMN IF NOT EXISTS sequencial_cobranca   numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo   numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_empenho        numeric(12),
  ADD COLUMN IF NOT EXISTS complemento           varchar(200),
  ADD COLUMN IF NOT EXISTS nominal               varchar(100),
  ADD COLUMN IF NOT EXISTS data_conciliacao      timestamp(0),
  ADD COLUMN IF NOT EXISTS origem                varchar(1),
  ADD COLUMN IF NOT EXISTS usuario_estorno       varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_estorno varchar(500),
  ADD COLUMN IF NOT EXISTS data_estorno          timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_empresa        numeric(5) REFERENCES velmo_fis.empresa;
CREATE INDEX IF NOT EXISTS movimento_bancario_documento
  ON velmo_fin.movimento_bancario (sequencial_conta_corrente, documento, codigo_especie_movimento);

-- The receipt keys are the database's.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_recebimento_titulo START 100000;
ALTER TABLE velmo_fin.recebimento_titulo
  ALTER COLUMN sequencial_recebimento_titulo SET DEFAULT nextval('velmo_fin.sq_recebimento_titulo');
CREATE INDEX IF NOT EXISTS recebimento_titulo_movimento ON velmo_fin.recebimento_titulo (sequencial_movimento_bancario);
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_recebimento_fatura START 100000;
ALTER TABLE velmo_fin.recebimento_fatura
  ALTER COLUMN sequencial_recebimento_fatura SET DEFAULT nextval('velmo_fin.sq_recebimento_fatura'),
  ADD COLUMN IF NOT EXISTS conta_acrescimo1 numeric(12),
  ADD COLUMN IF NOT EXISTS conta_acrescimo2 numeric(12),
  ADD COLUMN IF NOT EXISTS conta_desconto1  numeric(12),
  ADD COLUMN IF NOT EXISTS conta_desconto2  numeric(12);

-- The pre-dated cheques a settlement enters.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_cheque_pre START 100000;
ALTER TABLE velmo_fin.cheque_pre
  ADD COLUMN IF NOT EXISTS sequencial_cobranca       numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_empenho            numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa         numeric(3) REFERENCES velmo_fin.tipo_baixa,
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia            varchar(10),
  ADD COLUMN IF NOT EXISTS numero_conta              varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa               varchar(1),
  ADD COLUMN IF NOT EXISTS cpf                       varchar(20),
  ADD COLUMN IF NOT EXISTS data                      timestamp(0),
  ADD COLUMN IF NOT EXISTS vencimento_original       timestamp(0),
  ADD COLUMN IF NOT EXISTS data_devolucao            timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_cobranca           numeric(12) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS sequencial_agencia        numeric(12) REFERENCES velmo_fin.agencia,
  ADD COLUMN IF NOT EXISTS portador                  varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_representante      numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(12) REFERENCES velmo_fin.conta_corrente,
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(12) REFERENCES velmo_fin.especie_titulo,
  ADD COLUMN IF NOT EXISTS codigo_barra              varchar(60);

-- A cheque with what the cheque receipts settled of it and its species of title.
CREATE OR REPLACE VIEW velmo_fin.v_cheque_pre AS
  SELECT c.*,
         (SELECT SUM(r.valor_liquido) FROM velmo_fin.link_recebimento_cheque l
            JOIN velmo_fin.recebimento_titulo_cheque r ON r.sequencial_recebimento_cheque = l.sequencial_recebimento_cheque
           WHERE l.sequencial_cheque_pre = c.sequencial_cheque_pre) AS valor_baixado,
         e.codigo_especie, e.descricao AS descricao_especie
    FROM velmo_fin.cheque_pre c
    LEFT JOIN velmo_fin.especie_titulo e ON e.sequencial_especie_titulo = c.sequencial_especie_titulo;
