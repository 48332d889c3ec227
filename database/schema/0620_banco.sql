-- The bank register: identity, supplier-payment remittance, cheque print positions, the
-- financial products a bank offers and the statement texts it books under bank-history codes.
ALTER TABLE velmo_fin.banco RENAME COLUMN site TO home_page;

ALTER TABLE velmo_fin.banco
  ADD COLUMN IF NOT EXISTS banco_correspondente          numeric(1) NOT NULL DEFAULT 0 CHECK (banco_correspondente IN (0, 1)),
  ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico  varchar(200),
  ADD COLUMN IF NOT EXISTS retorno_pagamento_eletronico  varchar(200),
  ADD COLUMN IF NOT EXISTS leiaute_pagfor                varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_ispb                   varchar(8) CHECK (codigo_ispb ~ '^[0-9]{1,8}$'),
  ADD COLUMN IF NOT EXISTS versao_leiaute_arquivo_pagfor varchar(3),
  ADD COLUMN IF NOT EXISTS densidade_gravacao_pagfor     varchar(5),
  ADD COLUMN IF NOT EXISTS numero_inicial_remessa_pagfor numeric(5) CHECK (numero_inicial_remessa_pagfor >= 1),
  -- cheque layout
  ADD COLUMN IF NOT EXISTS quantidade_linhas             numeric(5),
  ADD COLUMN IF NOT EXISTS largura                       numeric(5),
  ADD COLUMN IF NOT EXISTS impressao_oitavos             numeric(5),
  ADD COLUMN IF NOT EXISTS quantidade_cheques            numeric(5),
  ADD COLUMN IF NOT EXISTS digito_impressora_cheque      numeric(5),
  ADD COLUMN IF NOT EXISTS linha_valor                   numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_valor                  numeric(5),
  ADD COLUMN IF NOT EXISTS linha_extenso1                numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso1               numeric(5),
  ADD COLUMN IF NOT EXISTS linha_extenso2                numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso2               numeric(5),
  ADD COLUMN IF NOT EXISTS linha_nominal                 numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_nominal                numeric(5),
  ADD COLUMN IF NOT EXISTS linha_data                    numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_data                   numeric(5),
  ADD COLUMN IF NOT EXISTS linha_ano                     numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_ano                    numeric(5),
  ADD COLUMN IF NOT EXISTS ano_quantidade_casas          numeric(1) CHECK (ano_quantidade_casas IN (2, 4)),
  ADD COLUMN IF NOT EXISTS linha_vencimento              numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_vencimento             numeric(5),
  ADD COLUMN IF NOT EXISTS descricao_vencimento          varchar(30),
  ADD COLUMN IF NOT EXISTS coluna_valor_cheque2          numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque2       numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque2       numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_nominal_cheque2        numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_data_cheque2           numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_ano_cheque2            numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_valor_cheque3          numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque3       numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque3       numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_nominal_cheque3        numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_data_cheque3           numeric(5),
  ADD COLUMN IF NOT EXISTS coluna_ano_cheque3            numeric(5),
  -- carried with the bank, maintained elsewhere
  ADD COLUMN IF NOT EXISTS taxa                          numeric(15,4),
  ADD COLUMN IF NOT EXISTS endereco                      varchar(100),
  ADD COLUMN IF NOT EXISTS cidade                        varchar(60),
  ADD COLUMN IF NOT EXISTS cep                           varchar(9),
  ADD COLUMN IF NOT EXISTS sequencial_conta_garantida    numeric(12) REFERENCES velmo_fin.conta_corrente,
  ADD COLUMN IF NOT EXISTS incide_fluxo                  numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_conta_cobranca     numeric(12) REFERENCES velmo_fin.conta_corrente,
  ADD COLUMN IF NOT EXISTS pos_id_titulo_codigo_barra    numeric(3),
  ADD COLUMN IF NOT EXISTS tam_id_titulo_codigo_barra    numeric(3),
  ADD COLUMN IF NOT EXISTS remessa_cobranca_eletronica   varchar(200),
  ADD COLUMN IF NOT EXISTS retorno_cobranca_eletronica   varchar(200),
  ADD COLUMN IF NOT EXISTS prefixo_remessa               varchar(10),
  ADD COLUMN IF NOT EXISTS extensao_remessa              varchar(5),
  ADD COLUMN IF NOT EXISTS prefixo_retorno               varchar(10),
  ADD COLUMN IF NOT EXISTS extensao_retorno              varchar(5),
  ADD COLUMN IF NOT EXISTS prefixo_boleto                varchar(10),
  ADD COLUMN IF NOT EXISTS versao_leiaute_arquivo        varchar(3),
  ADD COLUMN IF NOT EXISTS versao_leiaute_lote           varchar(3),
  ADD COLUMN IF NOT EXISTS densidade_gravacao            varchar(5);

-- An account may name the account it is the correspondent of.
ALTER TABLE velmo_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS seq_conta_correspondente numeric(12) REFERENCES velmo_fin.conta_corrente;
CREATE INDEX IF NOT EXISTS conta_corrente_correspondente ON velmo_fin.conta_corrente (seq_conta_correspondente);
CREATE INDEX IF NOT EXISTS agencia_banco ON velmo_fin.agencia (codigo_banco);

-- The financial products and the ones each bank offers (rows inserted and deleted, never changed).
CREATE TABLE IF NOT EXISTS velmo_fin.produto_financeiro (
  id_produto_financeiro numeric(12) PRIMARY KEY,
  descricao             varchar(100) NOT NULL
);

CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_banco_produto_financeiro;
CREATE TABLE IF NOT EXISTS velmo_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric(12) PRIMARY KEY,
  id_produto_financeiro       numeric(12) NOT NULL REFERENCES velmo_fin.produto_financeiro,
  codigo_banco                numeric(5) NOT NULL REFERENCES velmo_fin.banco,
  UNIQUE (codigo_banco, id_produto_financeiro)
);

-- Bank-history codes by movement kind: "C" credit, "D" debit.
CREATE TABLE IF NOT EXISTS velmo_fin.especie_movimento (
  codigo_especie_movimento numeric(5) PRIMARY KEY,
  descricao                varchar(60),
  tipo                     varchar(1) NOT NULL CHECK (tipo IN ('C', 'D'))
);

CREATE TABLE IF NOT EXISTS velmo_fin.historico_bancario (
  codigo_historico_bancario numeric(5) PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  codigo_especie_movimento  numeric(5) REFERENCES velmo_fin.especie_movimento
);

-- A text printed on a bank's statements and the credit and debit codes a line with it is
-- booked under; matched exactly (0) or as the start of the line's text (1).
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_histor_conciliacao_extrato;
CREATE TABLE IF NOT EXISTS velmo_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato numeric(12) PRIMARY KEY,
  codigo_banco                  numeric(5) NOT NULL REFERENCES velmo_fin.banco,
  historico_correspondente      varchar(100) NOT NULL,
  codigo_historico_bancario     numeric(5) REFERENCES velmo_fin.historico_bancario,
  codigo_historico_bancario_deb numeric(5) REFERENCES velmo_fin.historico_bancario,
  atualiza_extrato              numeric(1) NOT NULL DEFAULT 1 CHECK (atualiza_extrato IN (0, 1)),
  forma_busca_hist_bancario     numeric(1) NOT NULL DEFAULT 0 CHECK (forma_busca_hist_bancario IN (0, 1))
);
CREATE INDEX IF NOT EXISTS historico_conciliacao_extrato_banco ON velmo_fin.historico_conciliacao_extrato (codigo_banco);
