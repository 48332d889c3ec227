-- The receivable title whole, as its list and its update object read and write it, and the
-- registers and link tables the list joins.

CREATE SCHEMA IF NOT EXISTS velmo_ger;

-- Ledger accounts of titles ("Conta Contabil - Empenho") and cost objects.
CREATE TABLE IF NOT EXISTS velmo_ger.empenho (
  codigo_empenho numeric(12) PRIMARY KEY,
  descricao      varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS velmo_ger.objeto_custo (
  codigo_objeto_custo numeric(12) PRIMARY KEY,
  descricao           varchar(100) NOT NULL
);

-- Settlement kinds: C pre-dated cheque, B bank, N cancellation, F payroll deduction, D cash, V conversion.
CREATE TABLE IF NOT EXISTS velmo_fin.tipo_baixa (
  codigo_tipo_baixa numeric(3) PRIMARY KEY,
  descricao         varchar(60) NOT NULL,
  tipo              varchar(1) NOT NULL CHECK (tipo IN ('C', 'B', 'N', 'F', 'D', 'V'))
);

-- Collection bordereaux.
CREATE TABLE IF NOT EXISTS velmo_fin.bordero (
  sequencial_bordero numeric(12) PRIMARY KEY,
  data               timestamp(0),
  codigo_banco       numeric(5) REFERENCES velmo_fin.banco
);

-- Export invoices, and the sales order and invoice a container ships under.
CREATE TABLE IF NOT EXISTS velmo_ven.invoice (
  id_invoice     numeric(12) PRIMARY KEY,
  numero_invoice varchar(30) NOT NULL
);
ALTER TABLE velmo_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS numero_ordem_venda            numeric(12),
  ADD COLUMN IF NOT EXISTS numero_referencia_frigorifico varchar(30),
  ADD COLUMN IF NOT EXISTS numero_referencia_cliente     varchar(30);
ALTER TABLE velmo_ven.container
  ADD COLUMN IF NOT EXISTS id_invoice     numeric(12) REFERENCES velmo_ven.invoice,
  ADD COLUMN IF NOT EXISTS id_ordem_venda numeric(12) REFERENCES velmo_ven.ordem_venda;

-- The outgoing note a return (incoming) note brings back.
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12) REFERENCES velmo_mat.nota_saida;
CREATE INDEX IF NOT EXISTS nota_entrada_nota_saida ON velmo_mat.nota_entrada (sequencial_nota_saida);

ALTER TABLE velmo_fin.indice
  ADD COLUMN IF NOT EXISTS mascara varchar(30);

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS moeda_estrangeira2 numeric(12);

-- 0: the employee sees only the receivable titles he created.
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualizar_titulo_receber numeric(1);

ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS sequencial_cobranca            numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida          numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora      numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa              numeric(3) REFERENCES velmo_fin.tipo_baixa,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_anterior     numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_bordero             numeric(12) REFERENCES velmo_fin.bordero,
  ADD COLUMN IF NOT EXISTS justificativa                  varchar(2000),
  ADD COLUMN IF NOT EXISTS usuario_baixa                  varchar(30),
  ADD COLUMN IF NOT EXISTS comissao                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS termo_responsabilidade         numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_reabertura             numeric(12),
  ADD COLUMN IF NOT EXISTS data_reabertura                timestamp(0),
  ADD COLUMN IF NOT EXISTS data_comissao                  timestamp(0),
  ADD COLUMN IF NOT EXISTS abatimento                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS numero_cobranca                numeric(12),
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex          numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_representante_baixa     numeric(12) REFERENCES velmo_fin.representante,
  ADD COLUMN IF NOT EXISTS sequencial_ad                  numeric(12),
  ADD COLUMN IF NOT EXISTS data_lucro_perda               timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_indice_lucro_perda      numeric(5) REFERENCES velmo_fin.indice,
  ADD COLUMN IF NOT EXISTS valor_lucro_perda              numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_contrato                    numeric(12),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(2000),
  ADD COLUMN IF NOT EXISTS codigo_cliente_emitente        numeric(12) REFERENCES velmo_fin.cliente,
  ADD COLUMN IF NOT EXISTS codigo_cedente                 numeric(12) REFERENCES velmo_fin.cliente,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo            numeric(12) REFERENCES velmo_ger.objeto_custo,
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio         timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio        numeric(15,4),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio            numeric(12),
  ADD COLUMN IF NOT EXISTS manual                         numeric(1),
  ADD COLUMN IF NOT EXISTS valor_cambio_faturamento       numeric(15,4),
  ADD COLUMN IF NOT EXISTS data_aprovacao                 timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao              varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao                   timestamp(0) DEFAULT velmo.sysdate(),
  ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(30) DEFAULT upper(session_user),
  ADD COLUMN IF NOT EXISTS retornado_carteira_cobranca    numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem          numeric(5),
  ADD COLUMN IF NOT EXISTS nosso_numero_bcocorrespondente varchar(20),
  ADD COLUMN IF NOT EXISTS data_baixa_perda               timestamp(0),
  ADD COLUMN IF NOT EXISTS data_integracao                timestamp(0);

-- Titles written before the owning company had its column belong to their local company; the
-- routines that still write only the local one get the same.
UPDATE velmo_fin.titulo_receber SET codigo_empresa = codigo_empresa_local
 WHERE codigo_empresa IS NULL AND codigo_empresa_local IS NOT NULL;
CREATE OR REPLACE FUNCTION velmo_fin.titulo_receber_empresa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.codigo_empresa := COALESCE(NEW.codigo_empresa, NEW.codigo_empresa_local);
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS titulo_receber_empresa ON velmo_fin.titulo_receber;
CREATE TRIGGER titulo_receber_empresa BEFORE INSERT ON velmo_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION velmo_fin.titulo_receber_empresa();

CREATE INDEX IF NOT EXISTS titulo_receber_empresa_vencimento ON velmo_fin.titulo_receber (codigo_empresa, data_vencimento);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_titulo ON velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber);

-- Problems met when a title's slip was generated.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_titulo_receb_inconsistencia;
CREATE TABLE IF NOT EXISTS velmo_fin.titulo_receb_inconsistencia (
  id_titulo_receb_inconsistencia numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_titulo_receb_inconsistencia'),
  sequencial_titulo_receber      numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber ON DELETE CASCADE,
  mensagem                       varchar(2000) NOT NULL
);
CREATE INDEX IF NOT EXISTS titulo_receb_inconsistencia_titulo ON velmo_fin.titulo_receb_inconsistencia (sequencial_titulo_receber);

-- A title of a freight document.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_cte_titulo_receber;
CREATE TABLE IF NOT EXISTS velmo_fis.cte_titulo_receber (
  id_cte_titulo_receber     numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fis.sq_cte_titulo_receber'),
  sequencial_titulo_receber numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber ON DELETE CASCADE,
  id_cte                    numeric(12) NOT NULL
);
