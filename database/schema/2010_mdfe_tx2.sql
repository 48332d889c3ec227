-- What a manifest's TX2 text is written from: the manifest's transport, cargo and predominant
-- product, its vehicles, loading municipalities, route, seals, unloading municipality of each
-- document, CIOT, toll vouchers, contracting parties, insurance and freight payments.

ALTER TABLE velmo_fis.mdfe
  ADD COLUMN IF NOT EXISTS tipo_transportador numeric(1) CHECK (tipo_transportador IN (1, 2, 3)),  -- ETC, TAC, CTC
  ADD COLUMN IF NOT EXISTS modal numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS uf_inicio varchar(2),
  ADD COLUMN IF NOT EXISTS uf_fim varchar(2),
  ADD COLUMN IF NOT EXISTS versao_modal varchar(4) DEFAULT '3.00',
  ADD COLUMN IF NOT EXISTS codigo_unidade_carga varchar(2) DEFAULT '01',  -- 01 kg, 02 t
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15, 4),
  ADD COLUMN IF NOT EXISTS informacao_fisco varchar(2000),
  ADD COLUMN IF NOT EXISTS tipo_carga numeric(2),
  ADD COLUMN IF NOT EXISTS produto_predominante varchar(120),
  ADD COLUMN IF NOT EXISTS ean_produto_predominante varchar(14),
  ADD COLUMN IF NOT EXISTS codigo_classificacao_fiscal numeric(10) REFERENCES velmo_fis.classificacao_fiscal,
  ADD COLUMN IF NOT EXISTS cep_carregamento varchar(9),
  ADD COLUMN IF NOT EXISTS cep_descarregamento varchar(9),
  ADD COLUMN IF NOT EXISTS rntrc varchar(8);

ALTER TABLE velmo_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS chave_contingencia varchar(36);

-- Vehicle 1 pulls; 2 to 4 are its trailers. An owner other than the issuer gives the owner fields.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_veiculo;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_veiculo (
  id_mdfe_veiculo numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe ON DELETE CASCADE,
  ordem numeric(1) NOT NULL CHECK (ordem BETWEEN 1 AND 4),
  codigo_interno varchar(10),
  placa varchar(7) NOT NULL,
  tara numeric(6),
  capacidade_kg numeric(6),
  capacidade_m3 numeric(3),
  tipo_rodado varchar(2),
  tipo_carroceria varchar(2),
  uf varchar(2),
  proprietario_terceiro numeric(1) NOT NULL DEFAULT 0 CHECK (proprietario_terceiro IN (0, 1)),
  proprietario_tipo_pessoa varchar(1) CHECK (proprietario_tipo_pessoa IN ('F', 'J')),
  proprietario_documento varchar(14),
  proprietario_rntrc varchar(8),
  proprietario_nome varchar(60),
  proprietario_ie varchar(14),
  proprietario_uf varchar(2),
  UNIQUE (id_mdfe, ordem)
);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_municipio_carregamento;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_municipio_carregamento (
  id_mdfe_municipio_carregamento numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe ON DELETE CASCADE,
  id_cidade numeric(12) NOT NULL REFERENCES velmo_fin.cidade
);
CREATE INDEX IF NOT EXISTS mdfe_municipio_carregamento_mdfe ON velmo_fis.mdfe_municipio_carregamento (id_mdfe);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_percurso;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_percurso (
  id_mdfe_percurso numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe ON DELETE CASCADE,
  ordem numeric(3) NOT NULL,
  uf varchar(2) NOT NULL
);
CREATE INDEX IF NOT EXISTS mdfe_percurso_mdfe ON velmo_fis.mdfe_percurso (id_mdfe);

-- Where each document is unloaded.
ALTER TABLE velmo_fis.mdfe_documento ADD COLUMN IF NOT EXISTS id_cidade_descarga numeric(12) REFERENCES velmo_fin.cidade;
CREATE INDEX IF NOT EXISTS ix_mdfe_documento_mdfe ON velmo_fis.mdfe_documento (id_mdfe);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_lacre;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_lacre (
  id_mdfe_lacre numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe ON DELETE CASCADE,
  numero_lacre varchar(20) NOT NULL
);
CREATE INDEX IF NOT EXISTS mdfe_lacre_mdfe ON velmo_fis.mdfe_lacre (id_mdfe);

-- A CIOT is complete with its code and the CNPJ of the one responsible for it.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_ciot;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_ciot (
  id_mdfe_ciot numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe ON DELETE CASCADE,
  ciot varchar(12),
  cnpj_responsavel varchar(14)
);
CREATE INDEX IF NOT EXISTS mdfe_ciot_mdfe ON velmo_fis.mdfe_ciot (id_mdfe);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_vale_pedagio;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe ON DELETE CASCADE,
  cnpj_fornecedor varchar(14) NOT NULL,
  cnpj_pagador varchar(14),
  numero_compra varchar(20) NOT NULL,
  valor numeric(15, 2) NOT NULL,
  tipo_vale_pedagio varchar(2),
  categoria_combinacao_veicular numeric(2)
);
CREATE INDEX IF NOT EXISTS mdfe_vale_pedagio_mdfe ON velmo_fis.mdfe_vale_pedagio (id_mdfe);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_contratante;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_contratante (
  id_mdfe_contratante numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe ON DELETE CASCADE,
  tipo_pessoa varchar(1) NOT NULL CHECK (tipo_pessoa IN ('F', 'J', 'E')),
  cpf_cnpj varchar(14),
  id_estrangeiro varchar(20),
  nome varchar(60),
  numero_contrato varchar(20),
  valor_contrato_global numeric(15, 2)
);
CREATE INDEX IF NOT EXISTS mdfe_contratante_mdfe ON velmo_fis.mdfe_contratante (id_mdfe);

-- The insurance: who insures (1 issuer, 2 contracting party; 4 and 5 are stored by older
-- screens for the same two), the insurer and the policy.
ALTER TABLE velmo_fis.mdfe_seguro
  ADD COLUMN IF NOT EXISTS responsavel_seguro numeric(1),
  ADD COLUMN IF NOT EXISTS cnpj_responsavel varchar(14),
  ADD COLUMN IF NOT EXISTS nome_seguradora varchar(30),
  ADD COLUMN IF NOT EXISTS cnpj_seguradora varchar(14),
  ADD COLUMN IF NOT EXISTS numero_apolice varchar(20);

-- Freight payments (type 0 in cash, 1 by instalments) with their components and instalments.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_pagamento;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_pagamento (
  id_mdfe_pagamento numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe ON DELETE CASCADE,
  nome varchar(60),
  tipo_pessoa varchar(1) NOT NULL CHECK (tipo_pessoa IN ('F', 'J', 'E')),
  cpf_cnpj varchar(14),
  id_estrangeiro varchar(20),
  valor_contrato numeric(15, 2),
  indicador_alto_desempenho numeric(1),
  tipo_pagamento numeric(1) NOT NULL CHECK (tipo_pagamento IN (0, 1)),
  chave_pix varchar(60),
  codigo_banco varchar(5),
  agencia varchar(10),
  digito_agencia varchar(2),
  cnpj_ipef varchar(14),
  valor_adiantamento numeric(15, 2),
  indicador_antecipa_adiantamento numeric(1),
  tipo_antecipacao numeric(1)
);
CREATE INDEX IF NOT EXISTS mdfe_pagamento_mdfe ON velmo_fis.mdfe_pagamento (id_mdfe);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_pagamento_componente;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_pagamento_componente (
  id_mdfe_pagamento_componente numeric(12) PRIMARY KEY,
  id_mdfe_pagamento numeric(12) NOT NULL REFERENCES velmo_fis.mdfe_pagamento ON DELETE CASCADE,
  tipo_componente numeric(2) NOT NULL,
  valor numeric(15, 2) NOT NULL,
  descricao varchar(100)
);
CREATE INDEX IF NOT EXISTS mdfe_pagamento_componente_pag ON velmo_fis.mdfe_pagamento_componente (id_mdfe_pagamento);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_pagamento_prazo;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric(12) PRIMARY KEY,
  id_mdfe_pagamento numeric(12) NOT NULL REFERENCES velmo_fis.mdfe_pagamento ON DELETE CASCADE,
  data_vencimento date NOT NULL,
  valor numeric(15, 2) NOT NULL
);
CREATE INDEX IF NOT EXISTS mdfe_pagamento_prazo_pag ON velmo_fis.mdfe_pagamento_prazo (id_mdfe_pagamento);

-- The manifest with its issuer (the company), the issuer's municipality and the predominant
-- product's fiscal classification. The first columns stay as they were.
CREATE OR REPLACE VIEW velmo_fis.v_mdfe AS
  SELECT m.id_mdfe, m.codigo_empresa, m.sequencial_romaneio, m.numero_mdfe, m.serie, m.data_emissao, m.situacao,
         m.chave_acesso, m.tipo_emitente, m.tipo_transportador, m.modelo_codigo_documento, m.modal, m.forma_emissao,
         m.uf_inicio, m.uf_fim, m.versao_modal, m.quantidade_cte, m.quantidade_ct, m.quantidade_nfe, m.quantidade_nf,
         m.total_valor_mercadoria_transp, m.codigo_unidade_carga, m.peso_bruto, m.informacao_fisco,
         m.informacao_complementar, m.tipo_carga, m.produto_predominante, m.ean_produto_predominante,
         cf.codigo_ncm AS ncm_produto_predominante, m.cep_carregamento, m.cep_descarregamento, m.rntrc,
         e.cgc AS emit_cnpj, e.inscricao_estadual AS emit_ie, e.razao_social AS emit_nome, e.nome_fantasia AS emit_fantasia,
         e.endereco AS emit_endereco, e.numero AS emit_numero, e.bairro AS emit_bairro, ce.codigo_municipio_ibge AS emit_ibge,
         ce.descricao AS emit_municipio, e.cep AS emit_cep, e.uf AS emit_uf, e.telefone AS emit_fone,
         e.mail_faturamento_saida AS emit_email
    FROM velmo_fis.mdfe m
    LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
    LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = e.codigo_cidade
    LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal;

-- The drivers a manifest may take: the employees of the configured driver function.
ALTER TABLE velmo_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_funcao numeric(5);
ALTER TABLE velmo.config_velmo ADD COLUMN IF NOT EXISTS codigo_funcao_motorista numeric(5);
