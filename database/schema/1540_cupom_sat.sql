-- Point-of-sale coupons issued as CF-e SAT through the document server of their station: the
-- stations with their SAT settings, the coupon with its customer or rural property, items and
-- receipts, and the point-of-sale parameters of the company.

CREATE TABLE IF NOT EXISTS velmo_pdv.parametros (
  codigo_empresa              numeric(5) PRIMARY KEY,
  sat_delimitador             varchar(5),
  cnpj_software_house         varchar(14),
  identificacao_ambiente_nfce numeric(1) CHECK (identificacao_ambiente_nfce IN (1, 2))  -- 2: test environment
);

CREATE TABLE IF NOT EXISTS velmo_pdv.parametro_empresa (
  codigo_empresa          numeric(5) PRIMARY KEY,
  sat_id_modelo_documento numeric(12)
);

CREATE TABLE IF NOT EXISTS velmo_pdv.pdv (
  sequencial_pdv  numeric(12) PRIMARY KEY,
  codigo_empresa  numeric(5) NOT NULL,
  descricao       varchar(60),
  sat_ip          varchar(100),
  sat_porta       varchar(10),
  sat_serie       varchar(20),
  sat_versao      varchar(10),
  sat_sign_ac     varchar(400),
  nfce_impressora varchar(200),
  forma_impressao varchar(1)   -- E: the document server prints; otherwise the station prints the PDF
);

CREATE TABLE IF NOT EXISTS velmo_pdv.cidade (
  codigo_cidade numeric(12) PRIMARY KEY,
  descricao     varchar(100) NOT NULL,
  codigo_ibge   numeric(7)
);

CREATE TABLE IF NOT EXISTS velmo_pdv.cep (
  cep           varchar(8) PRIMARY KEY,
  logradouro    varchar(100),
  bairro        varchar(60),
  codigo_cidade numeric(12) REFERENCES velmo_pdv.cidade,
  uf            varchar(2)
);

CREATE TABLE IF NOT EXISTS velmo_pdv.cliente (
  codigo_cliente numeric(12) PRIMARY KEY,
  razao_social   varchar(100),
  cpf_cnpj       varchar(14),
  endereco       varchar(100),
  numero         varchar(10),
  bairro         varchar(60),
  cep            varchar(8) REFERENCES velmo_pdv.cep,
  codigo_cidade  numeric(12) REFERENCES velmo_pdv.cidade
);

CREATE TABLE IF NOT EXISTS velmo_pdv.propriedade_rural (
  id_propriedade_rural numeric(12) PRIMARY KEY,
  codigo_cliente       numeric(12) REFERENCES velmo_pdv.cliente,
  descricao            varchar(100),
  cnpj_propriedade     varchar(18),
  endereco             varchar(100),
  numero               varchar(10),
  bairro               varchar(60),
  cep                  varchar(8) REFERENCES velmo_pdv.cep,
  codigo_cidade        numeric(12) REFERENCES velmo_pdv.cidade
);

ALTER TABLE velmo_pdv.cupom
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_pdv            numeric(12) REFERENCES velmo_pdv.pdv,
  ADD COLUMN IF NOT EXISTS numero_cupom              numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_cliente            numeric(12) REFERENCES velmo_pdv.cliente,
  ADD COLUMN IF NOT EXISTS id_propriedade_rural      numeric(12) REFERENCES velmo_pdv.propriedade_rural,
  ADD COLUMN IF NOT EXISTS cpf                       varchar(14),
  ADD COLUMN IF NOT EXISTS valor_troco               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_aproximado_tributos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_tributos      numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_emissao_nfce         numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso              varchar(44),
  ADD COLUMN IF NOT EXISTS numero_documento          varchar(20),
  ADD COLUMN IF NOT EXISTS serie_nfe                 varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao          timestamp(0),
  ADD COLUMN IF NOT EXISTS txt2                      text,
  ADD COLUMN IF NOT EXISTS criacao_user              varchar(30);
CREATE INDEX IF NOT EXISTS ix_cupom_pdv ON velmo_pdv.cupom (sequencial_pdv);

CREATE TABLE IF NOT EXISTS velmo_pdv.classificacao_fiscal (
  codigo_classificacao_fiscal numeric(12) PRIMARY KEY,
  codigo_ncm                  varchar(12),
  codigo_cest                 varchar(10)
);

CREATE TABLE IF NOT EXISTS velmo_pdv.produto (
  sequencial_produto          numeric(12) PRIMARY KEY,
  codigo_produto              varchar(20) NOT NULL,
  descricao                   varchar(120) NOT NULL,
  codigo_unidade_medida       varchar(6),
  codigo_classificacao_fiscal numeric(12) REFERENCES velmo_pdv.classificacao_fiscal
);

CREATE TABLE IF NOT EXISTS velmo_pdv.cupom_item (
  id_cupom_item             numeric(12) PRIMARY KEY,
  id_cupom                  numeric(12) NOT NULL REFERENCES velmo_pdv.cupom,
  sequencial_ins            numeric(6) NOT NULL,
  sequencial_produto        numeric(12) NOT NULL REFERENCES velmo_pdv.produto,
  codigo_natureza_operacao  varchar(4),
  quantidade                numeric(15,4) NOT NULL,
  valor_unitario            numeric(15,4) NOT NULL,
  valor_desconto            numeric(15,2),
  valor_desconto_venda      numeric(15,2),
  valor_acrescimo           numeric(15,2),
  valor_acrescimo_venda     numeric(15,2),
  valor_aproximado_tributos numeric(15,2),
  valor_total_tributos      numeric(15,2),
  origem                    varchar(1),
  icms_cst                  varchar(3),
  icms_aliquota             numeric(7,4),
  pis_cst                   varchar(2),
  pis_base_calculo          numeric(15,2),
  pis_aliquota              numeric(7,4),
  pis_valor                 numeric(15,2),
  cofins_cst                varchar(2),
  cofins_base_calculo       numeric(15,2),
  cofins_aliquota           numeric(7,4),
  cofins_valor              numeric(15,2),
  UNIQUE (id_cupom, sequencial_ins)
);

CREATE TABLE IF NOT EXISTS velmo_pdv.forma_pagamento (
  codigo_forma_pagamento  numeric(5) PRIMARY KEY,
  descricao               varchar(60) NOT NULL,
  codigo_forma_pgto_sefaz varchar(2) NOT NULL   -- 01 cash
);

CREATE TABLE IF NOT EXISTS velmo_pdv.cupom_recebimento (
  id_cupom_recebimento   numeric(12) PRIMARY KEY,
  id_cupom               numeric(12) NOT NULL REFERENCES velmo_pdv.cupom,
  codigo_forma_pagamento numeric(5) NOT NULL REFERENCES velmo_pdv.forma_pagamento,
  origem                 varchar(1) CHECK (origem IN ('T', 'M')),  -- T: card through TEF; M or none: typed
  valor                  numeric(15,2) NOT NULL
);
CREATE INDEX IF NOT EXISTS ix_cupom_recebimento_cupom ON velmo_pdv.cupom_recebimento (id_cupom);

-- The card operations of a receipt: CRT a sale, CNC its cancellation.
CREATE TABLE IF NOT EXISTS velmo_pdv.tef_operacao (
  id_tef_operacao      numeric(12) PRIMARY KEY,
  id_cupom_recebimento numeric(12) NOT NULL REFERENCES velmo_pdv.cupom_recebimento,
  tef_tipo             varchar(3) NOT NULL
);
CREATE INDEX IF NOT EXISTS ix_tef_operacao_recebimento ON velmo_pdv.tef_operacao (id_cupom_recebimento);
