-- The social-security retention (INSS) of a service item of a purchase note, as the REINF
-- declaration takes it: what a tax type of that kind sets (its rates, whether other rates may be
-- typed), the supplier that contributes on its gross revenue, the official service classes, and
-- the administrative or court processes that suspend part of a retention. Every statement can
-- run again on a migrated database and changes nothing then.

ALTER TABLE velmo_fis.tipo_imposto
  -- 1: a social-security retention of REINF.
  ADD COLUMN IF NOT EXISTS reinf_retencao_previdenciaria numeric(1) NOT NULL DEFAULT 0 CHECK (reinf_retencao_previdenciaria IN (0, 1)),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_principal      numeric(7,4),
  -- The principal rate for a supplier on gross revenue.
  ADD COLUMN IF NOT EXISTS reinf_aliquota_cprb           numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_15_anos        numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_20_anos        numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_25_anos        numeric(7,4),
  -- Not 0: the item's four rates may be changed by hand.
  ADD COLUMN IF NOT EXISTS permitir_aliquotas_diversas   numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_mat.fornecedor
  -- 1: the supplier contributes on its gross revenue.
  ADD COLUMN IF NOT EXISTS previdencia_sobre_receita_bru numeric(1) NOT NULL DEFAULT 0 CHECK (previdencia_sobre_receita_bru IN (0, 1));

-- 0: the branch takes the head company's processes (and the like); 1: an associated company
-- that keeps its own.
ALTER TABLE velmo_fis.filial
  ADD COLUMN IF NOT EXISTS coligada numeric(1) NOT NULL DEFAULT 0 CHECK (coligada IN (0, 1));

-- The service classes of work done by assigned labour or contract (REINF table 06).
CREATE TABLE IF NOT EXISTS velmo_fis.reinf_classificacao_servico (
  codigo    numeric(9) PRIMARY KEY,
  descricao varchar(200) NOT NULL
);
INSERT INTO velmo_fis.reinf_classificacao_servico (codigo, descricao) VALUES
  (100000001, 'Limpeza, conservação ou zeladoria'),
  (100000002, 'Vigilância ou segurança'),
  (100000003, 'Construção civil'),
  (100000004, 'Serviços de natureza rural'),
  (100000005, 'Digitação'),
  (100000006, 'Preparação de dados para processamento'),
  (100000007, 'Acabamento'),
  (100000008, 'Embalagem'),
  (100000009, 'Acondicionamento'),
  (100000010, 'Cobrança'),
  (100000011, 'Coleta ou reciclagem de lixo ou de resíduos'),
  (100000012, 'Copa'),
  (100000013, 'Hotelaria'),
  (100000014, 'Corte e ligação de serviços públicos'),
  (100000015, 'Distribuição'),
  (100000016, 'Treinamento e ensino'),
  (100000017, 'Entrega de contas e de documentos'),
  (100000018, 'Ligação de medidores'),
  (100000019, 'Leitura de medidores'),
  (100000020, 'Manutenção de instalações, de máquinas ou de equipamentos'),
  (100000021, 'Montagem'),
  (100000022, 'Operação de máquinas, de equipamentos e de veículos'),
  (100000023, 'Operação de pedágio ou de terminal de transporte'),
  (100000024, 'Operação de transporte de passageiros'),
  (100000025, 'Portaria, recepção ou ascensorista'),
  (100000026, 'Recepção, triagem ou movimentação de materiais'),
  (100000027, 'Promoção de vendas ou de eventos'),
  (100000028, 'Secretaria e expediente'),
  (100000029, 'Saúde'),
  (100000030, 'Telefonia ou telemarketing'),
  (100000031, 'Trabalho temporário na forma da Lei nº 6.019, de janeiro de 1974')
ON CONFLICT (codigo) DO NOTHING;
CREATE OR REPLACE VIEW velmo_fis.v_reinf_classificacao_servicos AS
  SELECT codigo, descricao FROM velmo_fis.reinf_classificacao_servico;

CREATE OR REPLACE VIEW velmo_fis.v_reinf_tipo_processo AS
  SELECT CAST(v.codigo AS numeric(1)) AS codigo, CAST(v.descricao AS varchar(20)) AS descricao
    FROM (VALUES (1, 'Administrativo'), (2, 'Judicial')) v(codigo, descricao);

CREATE OR REPLACE VIEW velmo_fis.v_reinf_indicativo_suspensao AS
  SELECT CAST(v.codigo AS numeric(2)) AS codigo, CAST(v.descricao AS varchar(120)) AS descricao
    FROM (VALUES (1, 'Liminar em Mandado de Segurança'),
                 (2, 'Depósito Judicial do Montante Integral'),
                 (3, 'Depósito Administrativo do Montante Integral'),
                 (4, 'Antecipação de Tutela'),
                 (5, 'Liminar em Medida Cautelar'),
                 (8, 'Sentença em Mandado de Segurança Favorável ao Contribuinte'),
                 (9, 'Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF'),
                 (10, 'Acórdão do TRF Favorável ao Contribuinte'),
                 (11, 'Acórdão do STJ em Recurso Especial Favorável ao Contribuinte'),
                 (12, 'Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte'),
                 (13, 'Sentença 1ª instância não transitada em julgado com efeito suspensivo'),
                 (90, 'Decisão Definitiva a favor do contribuinte'),
                 (92, 'Sem suspensão da exigibilidade')) v(codigo, descricao);

-- A company's administrative (1) or court (2) processes and their suspensions.
CREATE TABLE IF NOT EXISTS velmo_fis.reinf_processo (
  id_reinf_processo    numeric(12) PRIMARY KEY,
  numero_processo      varchar(21) NOT NULL,
  codigo_tipo_processo numeric(1) NOT NULL CHECK (codigo_tipo_processo IN (1, 2)),
  codigo_empresa       numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  inicio_validade      timestamp(0),
  fim_validade         timestamp(0)
);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_reinf_processo START 1000;
CREATE TABLE IF NOT EXISTS velmo_fis.reinf_processo_suspensao (
  id_reinf_processo_suspensao numeric(12) PRIMARY KEY,
  id_reinf_processo           numeric(12) NOT NULL REFERENCES velmo_fis.reinf_processo ON DELETE CASCADE,
  codigo_suspensao            numeric(14) NOT NULL,
  codigo_indicativo_suspensao numeric(2),
  data_decisao                timestamp(0)
);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_reinf_processo_suspensao START 1000;
CREATE INDEX IF NOT EXISTS reinf_processo_suspensao_processo ON velmo_fis.reinf_processo_suspensao (id_reinf_processo);

ALTER TABLE velmo_mat.item_entrada_processo
  ADD COLUMN IF NOT EXISTS id_reinf_processo_suspensao numeric(12) REFERENCES velmo_fis.reinf_processo_suspensao;

-- The company whose processes a company's notes may cite: a branch's head company, else itself.
CREATE OR REPLACE FUNCTION velmo_fis.reinf_empresa_processos(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT min(f.codigo_empresa) FROM velmo_fis.filial f
                    WHERE f.codigo_empresa_filial = p_codigo_empresa AND f.coligada = 0
                      AND f.codigo_empresa <> p_codigo_empresa), p_codigo_empresa)
$$;

-- An item's process must be one of its note's company: a row citing another company's
-- suspension would be reported under the wrong company.
CREATE OR REPLACE FUNCTION velmo_mat.item_entrada_processo_empresa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.id_reinf_processo_suspensao IS NOT NULL AND NOT EXISTS (
       SELECT 1 FROM velmo_fis.reinf_processo_suspensao s
         JOIN velmo_fis.reinf_processo p ON p.id_reinf_processo = s.id_reinf_processo
         JOIN velmo_mat.item_entrada i ON i.sequencial_item_entrada = NEW.sequencial_item_entrada
         JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
        WHERE s.id_reinf_processo_suspensao = NEW.id_reinf_processo_suspensao
          AND p.codigo_empresa = velmo_fis.reinf_empresa_processos(n.codigo_empresa)) THEN
    RAISE EXCEPTION 'O processo informado não pertence à empresa da nota.' USING ERRCODE = 'check_violation';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS item_entrada_processo_empresa ON velmo_mat.item_entrada_processo;
CREATE TRIGGER item_entrada_processo_empresa BEFORE INSERT OR UPDATE OF id_reinf_processo_suspensao, sequencial_item_entrada
  ON velmo_mat.item_entrada_processo FOR EACH ROW EXECUTE FUNCTION velmo_mat.item_entrada_processo_empresa();
