-- Slip data: receivable titles keyed by their sequential number, what a slip reads of the title,
-- its bank, agency, account, collection kind and wallet, the collection instructions, the stored
-- slips and the credit-bureau items that carry a slip.

-- The title's key and typing line under the names the slip routines use.
ALTER TABLE velmo_fin.titulo_receber RENAME COLUMN id_titulo_receber TO sequencial_titulo_receber;
ALTER TABLE velmo_fin.titulo_receber RENAME COLUMN linha_digitavel TO linha_digitavel_boleto;
ALTER TABLE velmo_fin.relacionamento_titulo_receber RENAME COLUMN id_titulo_receber TO sequencial_titulo_receber;

-- A relation may name an order and no note (titles billed before their note exists), so it gets
-- a key of its own; a title still meets each note once.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_relacionamento_titulo_receber;
ALTER TABLE velmo_fin.relacionamento_titulo_receber
  ADD COLUMN id_relacionamento_titulo_receber numeric(12)
      NOT NULL DEFAULT nextval('velmo_fin.sq_relacionamento_titulo_receber'),
  DROP CONSTRAINT relacionamento_titulo_receber_pkey,
  ALTER COLUMN sequencial_nota_saida DROP NOT NULL,
  ADD PRIMARY KEY (id_relacionamento_titulo_receber),
  ADD CONSTRAINT relacionamento_titulo_receber_nota_ou_pedido
      CHECK (sequencial_nota_saida IS NOT NULL OR sequencial_pedido IS NOT NULL);
CREATE UNIQUE INDEX relacionamento_titulo_receber_titulo_nota
  ON velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida);
CREATE INDEX relacionamento_titulo_receber_pedido ON velmo_fin.relacionamento_titulo_receber (sequencial_pedido);

-- How the fine of a late title is computed ("METODO_A" … ), beside the late-charge method.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS calculo_multa varchar(20);

-- Price indexes and their values by date (index 1 is the national currency).
CREATE TABLE IF NOT EXISTS velmo_fin.indice_valor (
  codigo_indice numeric(5) NOT NULL REFERENCES velmo_fin.indice,
  data          timestamp(0) NOT NULL,
  valor         numeric(18,8) NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);

-- Wallets of the collection kinds.
CREATE TABLE IF NOT EXISTS velmo_fin.carteira (
  codigo_carteira    varchar(5) PRIMARY KEY,
  descricao          varchar(60),
  carteira_impressao varchar(10),
  especie_boleto     varchar(5),
  dias_protesto      numeric(3),
  tipo_cobranca      numeric(1)
);

ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS codigo_carteira              varchar(5) REFERENCES velmo_fin.carteira,
  ADD COLUMN IF NOT EXISTS valor_minimo                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional               numeric(15,2),
  ADD COLUMN IF NOT EXISTS multa                        numeric(7,4),
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria       numeric(7,4),
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_identificador_boleto    numeric(1),
  ADD COLUMN IF NOT EXISTS cobranca_registrada          numeric(1);

ALTER TABLE velmo_fin.banco
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco     varchar(20),
  ADD COLUMN IF NOT EXISTS digito_empresa_banco     varchar(2),
  ADD COLUMN IF NOT EXISTS numero_documento_boleto  varchar(1) CHECK (numero_documento_boleto IN ('P', 'N', 'T')),
  ADD COLUMN IF NOT EXISTS local_pagamento          varchar(200),
  ADD COLUMN IF NOT EXISTS observacao_boleto        varchar(2000),
  ADD COLUMN IF NOT EXISTS procedure_imprime_boleto varchar(100);

ALTER TABLE velmo_fin.agencia
  ADD COLUMN IF NOT EXISTS digito varchar(2);

-- The slip settings of an account; its own address and company for the beneficiary block.
ALTER TABLE velmo_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS id_tipo_conta                  varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_cedente                 varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente                 varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_operacao                varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento      varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco           varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(20),
  ADD COLUMN IF NOT EXISTS nome_beneficiario              varchar(100),
  ADD COLUMN IF NOT EXISTS uso_banco_cobranca             varchar(10),
  ADD COLUMN IF NOT EXISTS imprime_digito_verificador     numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao      numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aceite_cobranca                varchar(1),
  ADD COLUMN IF NOT EXISTS utiliza_cobrebemx              numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador  numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS prefixo_boleto                 varchar(10),
  ADD COLUMN IF NOT EXISTS posto_agencia                  varchar(5),
  ADD COLUMN IF NOT EXISTS cip                            varchar(3),
  ADD COLUMN IF NOT EXISTS imprime_sacador_avalista       numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sacador_avalista               varchar(100),
  ADD COLUMN IF NOT EXISTS cpf_cnpj_avalista              varchar(20),
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade        varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto      numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente       numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS endereco                       varchar(100),
  ADD COLUMN IF NOT EXISTS numero                         varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                         varchar(60),
  ADD COLUMN IF NOT EXISTS cep                            varchar(9),
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto      numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao_boleto              varchar(2000),
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis     numeric(1);

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS numero           varchar(10),
  ADD COLUMN IF NOT EXISTS bairro           varchar(60),
  ADD COLUMN IF NOT EXISTS email_financeiro varchar(200);

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS utiliza_mora_diaria    numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(7,4);

-- What the slip of a title reads and writes on it.
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS numero_titulo_banco         varchar(20),
  ADD COLUMN IF NOT EXISTS banco_correspondente        numeric(5) REFERENCES velmo_fin.banco,
  ADD COLUMN IF NOT EXISTS desconto                    numeric(7,4),
  ADD COLUMN IF NOT EXISTS data_desconto               timestamp(0),
  ADD COLUMN IF NOT EXISTS mora_diaria                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS multa                       numeric(7,4),
  ADD COLUMN IF NOT EXISTS codigo_indice               numeric(5) REFERENCES velmo_fin.indice,
  ADD COLUMN IF NOT EXISTS situacao                    varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_duplicata          varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao          varchar(1),
  ADD COLUMN IF NOT EXISTS supplier_codigo_autorizacao varchar(60),
  ADD COLUMN IF NOT EXISTS id_integracao_plugboleto    varchar(60),
  ADD COLUMN IF NOT EXISTS qr_code_copia_cola          varchar(1000),
  ADD COLUMN IF NOT EXISTS qr_code_id_location         varchar(100),
  ADD COLUMN IF NOT EXISTS qr_code_id_tx               varchar(100),
  ADD COLUMN IF NOT EXISTS qr_code_chave_pix           varchar(100);

-- Collection instructions: the kinds, the ones a bank does not take, those given to a title and
-- the standing one of a customer.
CREATE TABLE IF NOT EXISTS velmo_fin.instrucao_cobranca (
  codigo_instrucao  numeric(5) PRIMARY KEY,
  descricao         varchar(100) NOT NULL,
  campo_modificacao varchar(1),   -- A: the rebate
  tipo_complemento  varchar(1),   -- N: a number
  tipo_modificacao  varchar(1)    -- S: subtracts
);

CREATE TABLE IF NOT EXISTS velmo_fin.instrucao_banco (
  codigo_banco     numeric(5) NOT NULL REFERENCES velmo_fin.banco,
  codigo_instrucao numeric(5) NOT NULL REFERENCES velmo_fin.instrucao_cobranca,
  nao_enviar       numeric(1) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_banco, codigo_instrucao)
);

CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_instrucao_titulo;
CREATE TABLE IF NOT EXISTS velmo_fin.instrucao_titulo (
  id_instrucao_titulo       numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_instrucao_titulo'),
  sequencial_titulo_receber numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  codigo_instrucao          numeric(5) NOT NULL REFERENCES velmo_fin.instrucao_cobranca,
  complemento               varchar(100)
);
CREATE INDEX IF NOT EXISTS instrucao_titulo_titulo ON velmo_fin.instrucao_titulo (sequencial_titulo_receber);

CREATE TABLE IF NOT EXISTS velmo_fin.instrucao_cliente (
  codigo_cliente numeric(12) PRIMARY KEY REFERENCES velmo_fin.cliente,
  complemento    varchar(200)
);

-- Free observations of a title.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_titulo_receber_observacao;
CREATE TABLE IF NOT EXISTS velmo_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_titulo_receber_observacao'),
  sequencial_titulo_receber    numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  observacao                   varchar(2000) NOT NULL,
  usuario_criacao              varchar(60) NOT NULL DEFAULT current_user,
  data_criacao                 timestamp(0) NOT NULL DEFAULT velmo.sysdate()
);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo ON velmo_fin.titulo_receber_observacao (sequencial_titulo_receber);

-- The slip settings of a company: laser printing, the rebate on the slip.
CREATE TABLE IF NOT EXISTS velmo_fin.parametros (
  codigo_empresa             numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  imprime_boleto_laser       numeric(1) NOT NULL DEFAULT 0,
  desconto_abatimento_boleto numeric(1) NOT NULL DEFAULT 0,
  enviar_email_boleto        numeric(1) NOT NULL DEFAULT 0
);

-- The PIX and beneficiary settings of a company's account per collection kind. The client secret
-- is handed only to the PIX charge.
CREATE TABLE IF NOT EXISTS velmo_fin.parametros_cobranca (
  codigo_empresa              numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  sequencial_conta_corrente   numeric(12) NOT NULL REFERENCES velmo_fin.conta_corrente,
  id_especie_cobranca         numeric(12) NOT NULL REFERENCES velmo_fin.especie_cobranca,
  codigo_operacao             varchar(20),
  codigo_cedente              varchar(20),
  digito_cedente              varchar(2),
  qr_code_gerar               numeric(1) NOT NULL DEFAULT 0,
  qr_code_client_id           varchar(200),
  qr_code_client_secret       varchar(200),
  qr_code_caminho_certificado varchar(260),
  qr_code_caminho_arq_key     varchar(260),
  qr_code_chave_pix           varchar(100),
  PRIMARY KEY (codigo_empresa, sequencial_conta_corrente, id_especie_cobranca)
);

-- One row per slip PDF made for a title; the newest counts.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_titulo_receber_boleto;
CREATE TABLE IF NOT EXISTS velmo_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_titulo_receber_boleto'),
  sequencial_titulo_receber numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  nome_arquivo              varchar(260),
  boleto_impresso           bytea NOT NULL,
  usuario_criacao           varchar(60) NOT NULL DEFAULT current_user,
  data_criacao              timestamp(0) NOT NULL DEFAULT velmo.sysdate(),
  origem                    varchar(1),
  valor_boleto              numeric(15,2),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  mensagem_completa         text,
  justificativa             varchar(2000),
  qr_code_copia_cola        varchar(1000),
  qr_code_id_location       varchar(100),
  qr_code_id_tx             varchar(100),
  qr_code_chave_pix         varchar(100)
);
CREATE INDEX IF NOT EXISTS titulo_receber_boleto_titulo
  ON velmo_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao);

-- Credit-bureau items: a title sent to the bureau, with the slip that goes with it.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_serasa_pefin_item;
CREATE TABLE IF NOT EXISTS velmo_fin.serasa_pefin_item (
  id_serasa_pefin_item      numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_serasa_pefin_item'),
  sequencial_titulo_receber numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  data_base                 timestamp(0),
  boleto_impresso           bytea,
  nome_arquivo              varchar(260),
  linha_digitavel           varchar(60),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  local_pagamento           varchar(70)
);
