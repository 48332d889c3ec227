-- The payable title as the whole payables subsystem reads and writes it: its identity, parties,
-- dates, amounts, approval, payment instruction and links; the species each user may use, the
-- contracts and exchange contracts a title belongs to, the academic enrolments a title of a school
-- names, and the occurrences whose rebates a title carries.

CREATE TABLE IF NOT EXISTS velmo_fin.especie_titulo_usuario (
  sequencial_especie_titulo numeric(12) NOT NULL REFERENCES velmo_fin.especie_titulo ON DELETE CASCADE,
  usuario                   varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_especie_titulo, usuario)
);
CREATE INDEX IF NOT EXISTS especie_titulo_usuario_usuario ON velmo_fin.especie_titulo_usuario (usuario);
ALTER TABLE velmo_fin.especie_titulo
  ADD COLUMN IF NOT EXISTS necessita_aprovacao numeric(1) NOT NULL DEFAULT 0 CHECK (necessita_aprovacao IN (0, 1));

-- Contract kinds: tipo FO supplier, DP expenses, CG cattle purchase (the ones a payable may name), others.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_tipo_contrato;
CREATE TABLE IF NOT EXISTS velmo_fin.tipo_contrato (
  id_tipo_contrato numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_tipo_contrato'),
  descricao        varchar(60) NOT NULL,
  tipo             varchar(2) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_contrato;
CREATE TABLE IF NOT EXISTS velmo_fin.contrato (
  id_contrato       numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_contrato'),
  id_tipo_contrato  numeric(12) NOT NULL REFERENCES velmo_fin.tipo_contrato,
  codigo_empresa    numeric(5) REFERENCES velmo_fis.empresa,
  codigo_fornecedor numeric(12) REFERENCES velmo_mat.fornecedor,
  numero_contrato   varchar(30),
  descricao         varchar(100),
  data_inicio       timestamp(0),
  data_fim          timestamp(0),
  valor             numeric(15,2)
);
CREATE INDEX IF NOT EXISTS contrato_fornecedor ON velmo_fin.contrato (codigo_fornecedor);

-- Exchange contracts of payable titles in a foreign currency, with the rate each closed at.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_contrato_cambio;
CREATE TABLE IF NOT EXISTS velmo_fin.contrato_cambio (
  id_contrato_cambio      numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_contrato_cambio'),
  sequencial_titulo_pagar numeric(12) REFERENCES velmo_fin.titulo_pagar ON DELETE CASCADE,
  numero_contrato         varchar(30),
  data_contrato           timestamp(0),
  valor                   numeric(15,2),
  valor_cambio            numeric(15,6)
);
CREATE INDEX IF NOT EXISTS contrato_cambio_titulo ON velmo_fin.contrato_cambio (sequencial_titulo_pagar);

-- The school part: courses of a company, their series and the enrolments of a contracting person.
CREATE SCHEMA IF NOT EXISTS velmo_acad;
CREATE TABLE IF NOT EXISTS velmo_acad.curso (
  id_curso       numeric(12) PRIMARY KEY,
  codigo_empresa numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  descricao      varchar(100)
);
CREATE TABLE IF NOT EXISTS velmo_acad.serie (
  id_serie  numeric(12) PRIMARY KEY,
  id_curso  numeric(12) NOT NULL REFERENCES velmo_acad.curso,
  descricao varchar(100)
);
CREATE TABLE IF NOT EXISTS velmo_acad.matricula (
  id_matricula           numeric(12) PRIMARY KEY,
  id_serie               numeric(12) NOT NULL REFERENCES velmo_acad.serie,
  id_pessoa_contratante  numeric(12)
);

-- Occurrence kinds of payable titles and the history of a title's occurrences. A kind that
-- updates the title (atualiza_titulo 1) with a numeric complement (tipo_complemento N) adding to
-- the rebate (campo_modificacao A, tipo_modificacao A) makes up the title's rebate.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_ocorrencia_pagar;
CREATE TABLE IF NOT EXISTS velmo_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_ocorrencia_pagar'),
  codigo              varchar(10),
  descricao           varchar(100) NOT NULL,
  tipo_complemento    varchar(1),
  complemento         varchar(100),
  campo_modificacao   varchar(1),
  tipo_modificacao    varchar(1),
  atualiza_titulo     numeric(1) NOT NULL DEFAULT 0 CHECK (atualiza_titulo IN (0, 1))
);
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_historico_ocorrencia;
CREATE TABLE IF NOT EXISTS velmo_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric(12) PRIMARY KEY,
  id_ocorrencia_pagar     numeric(12) NOT NULL REFERENCES velmo_fin.ocorrencia_pagar,
  sequencial_titulo_pagar numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar ON DELETE CASCADE,
  data                    timestamp(0),
  usuario                 varchar(60),
  complemento             varchar(100) NOT NULL,
  observacao              varchar(1024),
  data_criacao            timestamp(0) DEFAULT velmo.sysdate(),
  sequencial_nota_entrada numeric(12),
  origem                  varchar(1)
);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo ON velmo_fin.historico_ocorrencia (sequencial_titulo_pagar);

-- Export invoices of a purchase note (the sales orders a payable of the note serves).
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada_invoice;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_invoice (
  id_nota_entrada_invoice numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_nota_entrada_invoice'),
  sequencial_nota_entrada numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  id_invoice              numeric(12) NOT NULL REFERENCES velmo_ven.invoice,
  UNIQUE (sequencial_nota_entrada, id_invoice)
);
ALTER TABLE velmo_mat.vencimentos_nota
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(12);
CREATE INDEX IF NOT EXISTS vencimentos_nota_nota ON velmo_mat.vencimentos_nota (sequencial_nota_entrada);

-- The record itself.
ALTER TABLE velmo_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo      numeric(12) REFERENCES velmo_fin.especie_titulo,
  ADD COLUMN IF NOT EXISTS numero_titulo_banco            varchar(30),
  ADD COLUMN IF NOT EXISTS origem                         varchar(1) CHECK (origem IN ('M', 'T', 'A', 'D', 'P', 'C', 'O', 'L')),
  ADD COLUMN IF NOT EXISTS documento                      varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_cliente                 numeric(12) REFERENCES velmo_fin.cliente,
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade     numeric(12) REFERENCES velmo_fin.conta_corrente_entidade,
  ADD COLUMN IF NOT EXISTS razao_social_favorecido        varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido         varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido            varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_representante           numeric(12),
  ADD COLUMN IF NOT EXISTS data_vencimento_original       timestamp(0),
  ADD COLUMN IF NOT EXISTS data_desconto                  timestamp(0),
  ADD COLUMN IF NOT EXISTS data_baixa                     timestamp(0),
  ADD COLUMN IF NOT EXISTS data_criacao                   timestamp(0) DEFAULT velmo.sysdate(),
  ADD COLUMN IF NOT EXISTS codigo_indice                  numeric(12) REFERENCES velmo_fin.indice,
  ADD COLUMN IF NOT EXISTS multa                          numeric(15,2),
  ADD COLUMN IF NOT EXISTS juros_multa                    numeric(9,4),
  ADD COLUMN IF NOT EXISTS mora_diaria                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS juros_mora                     numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_juros                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_desconto                  varchar(1) CHECK (tipo_desconto IN ('P', 'V')),
  ADD COLUMN IF NOT EXISTS desconto_diario                numeric(15,2),
  ADD COLUMN IF NOT EXISTS abatimento                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_boleto                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_documento                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_carteira                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pago                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio         timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio        numeric(15,6),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa              numeric(5),
  ADD COLUMN IF NOT EXISTS usuario_baixa                  varchar(60),
  ADD COLUMN IF NOT EXISTS justificativa                  varchar(1024),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao             varchar(1) CHECK (situacao_aprovacao IN ('N', 'V', 'A', 'R')),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao_pagto        varchar(60),
  ADD COLUMN IF NOT EXISTS data_aprovacao_pagto           timestamp(0),
  ADD COLUMN IF NOT EXISTS compra_gado_aprovada           numeric(1),
  ADD COLUMN IF NOT EXISTS pagamento_antecipado_liberado  numeric(1),
  ADD COLUMN IF NOT EXISTS modalidade_pagamento           varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_banco                   numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor        numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor      varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor      varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor      varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor        varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_documento                 varchar(5),
  ADD COLUMN IF NOT EXISTS tipo_conta                     varchar(2),
  ADD COLUMN IF NOT EXISTS instrucao                      varchar(100),
  ADD COLUMN IF NOT EXISTS carteira                       varchar(10),
  ADD COLUMN IF NOT EXISTS campo_livre                    varchar(50),
  ADD COLUMN IF NOT EXISTS fator_vencimento               numeric(5),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra            varchar(2),
  ADD COLUMN IF NOT EXISTS nosso_numero                   varchar(30),
  ADD COLUMN IF NOT EXISTS ano_nosso_numero               numeric(4),
  ADD COLUMN IF NOT EXISTS status_pagfor                  varchar(2),
  ADD COLUMN IF NOT EXISTS data_baixa_pagfor              timestamp(0),
  ADD COLUMN IF NOT EXISTS data_integracao                timestamp(0),
  ADD COLUMN IF NOT EXISTS data_envio                     timestamp(0),
  ADD COLUMN IF NOT EXISTS pedido_cheque                  numeric(1),
  ADD COLUMN IF NOT EXISTS finalidade_cheque              varchar(100),
  ADD COLUMN IF NOT EXISTS id_contrato                    numeric(12) REFERENCES velmo_fin.contrato,
  ADD COLUMN IF NOT EXISTS id_contrato_cambio             numeric(12) REFERENCES velmo_fin.contrato_cambio,
  ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor     numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio            numeric(12),
  ADD COLUMN IF NOT EXISTS id_ordem_venda                 numeric(12) REFERENCES velmo_ven.ordem_venda,
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev      numeric(12),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_gnre     numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada  numeric(12),
  ADD COLUMN IF NOT EXISTS id_cte_viagem                  numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo            numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_empenho                 numeric(12),
  ADD COLUMN IF NOT EXISTS titulo_icms_frete              numeric(1),
  ADD COLUMN IF NOT EXISTS id_integracao_contabil         numeric(12),
  ADD COLUMN IF NOT EXISTS excluir_fluxo_caixa            numeric(1),
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex          numeric(12),
  ADD COLUMN IF NOT EXISTS finalidade_titulo              varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_usuario                 numeric(12),
  ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(60) DEFAULT upper(session_user),
  ADD COLUMN IF NOT EXISTS usuario_redirecionamento       varchar(60),
  ADD COLUMN IF NOT EXISTS data_redirecionamento          timestamp(0);
ALTER TABLE velmo_fin.contrato_cambio DROP CONSTRAINT IF EXISTS contrato_cambio_sequencial_titulo_pagar_fkey;
ALTER TABLE velmo_fin.contrato_cambio ADD CONSTRAINT contrato_cambio_sequencial_titulo_pagar_fkey
  FOREIGN KEY (sequencial_titulo_pagar) REFERENCES velmo_fin.titulo_pagar ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa ON velmo_fin.titulo_pagar (codigo_empresa, data_vencimento);
CREATE INDEX IF NOT EXISTS titulo_pagar_especie ON velmo_fin.titulo_pagar (sequencial_especie_titulo);

-- Titles written before the company and the creator had columns of their own owe to the company
-- that collects them and were made by the user who stored them.
UPDATE velmo_fin.titulo_pagar SET codigo_empresa = codigo_empresa_local WHERE codigo_empresa IS NULL;
UPDATE velmo_fin.titulo_pagar SET usuario_criacao = usuario WHERE usuario_criacao IS NULL AND usuario IS NOT NULL;

-- A writer that names one of the two companies gets it for the other too.
CREATE OR REPLACE FUNCTION velmo_fin.titulo_pagar__completa_empresas() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.codigo_empresa := COALESCE(NEW.codigo_empresa, NEW.codigo_empresa_local);
  NEW.codigo_empresa_local := COALESCE(NEW.codigo_empresa_local, NEW.codigo_empresa);
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS titulo_pagar_completa_empresas ON velmo_fin.titulo_pagar;
CREATE TRIGGER titulo_pagar_completa_empresas BEFORE INSERT ON velmo_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION velmo_fin.titulo_pagar__completa_empresas();

-- What the record reads elsewhere.
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(5),
  ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar   numeric(5),
  ADD COLUMN IF NOT EXISTS altera_titulo_pagar            numeric(1);
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1);
ALTER TABLE velmo_fin.indice
  ADD COLUMN IF NOT EXISTS mascara varchar(30);
ALTER TABLE velmo_fin.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS id_entidade_favorecido numeric(12) REFERENCES velmo_ven.entidade;
ALTER TABLE velmo_mat.fornecedor
  ADD COLUMN IF NOT EXISTS situacao      varchar(1),
  ADD COLUMN IF NOT EXISTS nome_fantasia varchar(100);
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(12) REFERENCES velmo_fin.especie_titulo;
ALTER TABLE velmo_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS sequencial_especie_default numeric(12) REFERENCES velmo_fin.especie_titulo;
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_cliente               numeric(12),
  ADD COLUMN IF NOT EXISTS valor_total                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS especie                      varchar(5);
ALTER TABLE velmo_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(12) REFERENCES velmo_fin.movimento_bancario;
