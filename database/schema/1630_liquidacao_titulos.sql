-- The settlement of receivable titles: settlement types' flags and rights, the ledger accounts
-- and permissions of a settlement line, the open-titles view and the session's work rows.

ALTER TABLE velmo_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS receber numeric(1) NOT NULL DEFAULT 1 CHECK (receber IN (0, 1));

-- Settlement types reserved to some users: a type listed here may be used only by the users
-- listed with it; a type not listed is free to every user.
CREATE TABLE IF NOT EXISTS velmo_fin.tipo_baixa_usuario (
  codigo_tipo_baixa numeric(3) NOT NULL REFERENCES velmo_fin.tipo_baixa,
  usuario           varchar(30) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, usuario)
);

-- Who may cancel settlements.
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS cancelar_liquidacao numeric(1) NOT NULL DEFAULT 0 CHECK (cancelar_liquidacao IN (0, 1));

-- The ledger accounts of the surcharges and discounts of a settlement, and whether a clerk may
-- change each line's account and amount.
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS rec_acrescimo1                numeric(12) REFERENCES velmo_fis.conta_contabil,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2                numeric(12) REFERENCES velmo_fis.conta_contabil,
  ADD COLUMN IF NOT EXISTS rec_desconto1                 numeric(12) REFERENCES velmo_fis.conta_contabil,
  ADD COLUMN IF NOT EXISTS rec_desconto2                 numeric(12) REFERENCES velmo_fis.conta_contabil,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_multa          numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_multa          numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_mora           numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_mora           numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_conta  numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_conta  numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_conta   numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_conta   numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_valor  numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_valor  numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_valor   numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_valor   numeric(1) NOT NULL DEFAULT 0;

-- The accounts a bank receipt line was posted to.
ALTER TABLE velmo_fin.recebimento_titulo
  ADD COLUMN IF NOT EXISTS conta_acrescimo1 numeric(12),
  ADD COLUMN IF NOT EXISTS conta_acrescimo2 numeric(12),
  ADD COLUMN IF NOT EXISTS conta_desconto1  numeric(12),
  ADD COLUMN IF NOT EXISTS conta_desconto2  numeric(12);

-- The history a bank movement was entered under.
ALTER TABLE velmo_fin.movimento_bancario
  ADD COLUMN IF NOT EXISTS codigo_historico numeric(5) REFERENCES velmo_fin.historico_bancario;

-- A pre-dated cheque and the cheque receipts it settles.
CREATE TABLE IF NOT EXISTS velmo_fin.link_recebimento_cheque (
  sequencial_cheque_pre         numeric(12) NOT NULL REFERENCES velmo_fin.cheque_pre,
  sequencial_recebimento_cheque numeric(12) NOT NULL REFERENCES velmo_fin.recebimento_titulo_cheque,
  PRIMARY KEY (sequencial_cheque_pre, sequencial_recebimento_cheque)
);
CREATE INDEX IF NOT EXISTS link_recebimento_cheque_recebimento
  ON velmo_fin.link_recebimento_cheque (sequencial_recebimento_cheque);

-- Titles with a value still open, with what the settlement screen reads of them.
CREATE OR REPLACE VIEW velmo_fin.v_titulo_receber_aberto AS
  SELECT t.codigo_empresa, t.codigo_empresa_local, t.sequencial_titulo_receber, t.codigo_especie, t.numero_titulo,
         CAST(substr(COALESCE(c.razao_social, t.numero_titulo), 1, 40) AS varchar(40)) AS descricao,
         t.data_emissao, t.data_vencimento, t.valor, t.valor_recebido,
         COALESCE(t.valor, 0) - COALESCE(t.valor_recebido, 0) AS valor_aberto,
         GREATEST(CAST(date_trunc('day', velmo.sysdate()) AS date) - CAST(t.data_vencimento AS date), 0) AS dias_atraso,
         t.data_desconto, t.desconto, t.abatimento,
         -- A title stores no surcharge or discount of its own before it is settled.
         CAST(0 AS numeric(15,2)) AS acrescimo1, CAST(0 AS numeric(15,2)) AS desconto1,
         t.codigo_cliente, t.codigo_representante, t.id_especie_cobranca
    FROM velmo_fin.titulo_receber t
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE COALESCE(t.valor, 0) - COALESCE(t.valor_recebido, 0) > 0;

-- The work rows of the settlement in progress, private to the database session (two sessions
-- of one database user never see or empty each other's rows). Screens read and write the view
-- work_recebimento; rows of ended sessions are purged when a session starts a settlement.
CREATE TABLE IF NOT EXISTS velmo_fin.work_recebimento_sessao (
  id_work_recebimento           bigserial PRIMARY KEY,
  sessao                        text NOT NULL DEFAULT velmo.sessao(),
  sequencial_movimento_bancario numeric,
  sequencial_cheque_pre         numeric,
  sequencial_titulo_receber     numeric,
  conta_acrescimo1              numeric,
  codigo_tipo_baixa             numeric(3),
  valor_bruto                   numeric(12,2),
  valor_liquido                 numeric(12,2),
  acrescimo1                    numeric(8,2),
  acrescimo2                    numeric(8,2),
  desconto1                     numeric(8,2),
  desconto2                     numeric(8,2),
  data                          timestamp(0),
  conta_acrescimo2              numeric,
  conta_desconto1               numeric,
  conta_desconto2               numeric,
  observacao                    varchar(512)
);
CREATE INDEX IF NOT EXISTS work_recebimento_sessao_titulo ON velmo_fin.work_recebimento_sessao (sessao, sequencial_titulo_receber);
CREATE OR REPLACE VIEW public.work_recebimento AS
  SELECT sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, conta_acrescimo1,
         codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data,
         conta_acrescimo2, conta_desconto1, conta_desconto2, observacao
    FROM velmo_fin.work_recebimento_sessao
   WHERE sessao = velmo.sessao();

-- Empties this session's work rows and those of sessions that have ended. Commits nothing by itself.
CREATE OR REPLACE FUNCTION velmo_fin.work_recebimento_inicia() RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  DELETE FROM velmo_fin.work_recebimento_sessao w
   WHERE w.sessao = velmo.sessao()
      OR NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                      WHERE a.pid || '@' || to_char(a.backend_start AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS') = w.sessao);
END $$;
