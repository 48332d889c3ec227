-- The payment-modality screen of a payable title: the per-bank code lists its lookup combos
-- read, the favoured party and bank data of titles and suppliers, the entity accounts that
-- default a supplier's account, and the electronic-payment rows whose returns count a
-- modality as settled or rejected.

-- The code lists of the paying banks that keep theirs in the database (Banrisul, Safra, Sofisa,
-- Sicoob). lista: M modality, F purpose of the credit, C complement of the service type,
-- T purpose of a TED.
CREATE TABLE IF NOT EXISTS velmo_fin.codigo_pagamento_banco (
  lista            varchar(1) NOT NULL CHECK (lista IN ('M', 'F', 'C', 'T')),
  codigo_banco     numeric(5) NOT NULL,
  codigo           varchar(5) NOT NULL,
  descricao        varchar(200) NOT NULL,
  tipo             varchar(10),
  eviar_observacao numeric(1) NOT NULL DEFAULT 0 CHECK (eviar_observacao IN (0, 1)),
  PRIMARY KEY (lista, codigo_banco, codigo)
);

CREATE OR REPLACE VIEW velmo_fin.v_descricao_modalidade_pagto AS
  SELECT codigo AS modalidade_pagamento, descricao AS descricao_modalidade, codigo_banco, tipo, eviar_observacao
    FROM velmo_fin.codigo_pagamento_banco WHERE lista = 'M';
CREATE OR REPLACE VIEW velmo_fin.v_finalidade_doc_pagto AS
  SELECT codigo AS finalidade_doc, descricao AS descricao_finalidade_doc, codigo_banco
    FROM velmo_fin.codigo_pagamento_banco WHERE lista = 'F';
CREATE OR REPLACE VIEW velmo_fin.v_comp_tipo_servico_pagto AS
  SELECT codigo AS comp_tipo_servico, descricao AS descricao_comp_tipo_servico, codigo_banco
    FROM velmo_fin.codigo_pagamento_banco WHERE lista = 'C';
CREATE OR REPLACE VIEW velmo_fin.v_finalidade_ted_pagto AS
  SELECT codigo AS finalidade_ted, descricao AS descricao_finalidade_ted, codigo_banco
    FROM velmo_fin.codigo_pagamento_banco WHERE lista = 'T';

INSERT INTO velmo_fin.codigo_pagamento_banco (lista, codigo_banco, codigo, descricao, tipo, eviar_observacao) VALUES
  ('M', 41, '01', 'Crédito em Conta Corrente', 'CC', 1),
  ('M', 41, '03', 'DOC/TED', 'CC', 1),
  ('M', 41, '05', 'Crédito em Conta Poupança', 'CC', 1),
  ('M', 41, '10', 'Ordem de Pagamento', 'CC', 1),
  ('M', 41, '41', 'TED - Outra Titularidade', 'CC', 1),
  ('M', 41, '43', 'TED - Mesma Titularidade', 'CC', 1),
  ('M', 41, '45', 'Transferências via PIX', 'PIX', 1),
  ('M', 41, '30', 'Liquidação de Títulos do Próprio Banco', 'TT', 0),
  ('M', 41, '31', 'Pagamento de Títulos de Outros Bancos', 'TT', 0),
  ('M', 41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB', 0),
  ('M', 41, '16', 'Tributo - DARF Normal', 'TR', 0),
  ('M', 41, '17', 'Tributo - GPS (Guia da Previdência Social)', 'TR', 0),
  ('M', 422, '01', 'Crédito em Conta Corrente', 'CC', 1),
  ('M', 422, '03', 'DOC/TED', 'CC', 1),
  ('M', 422, '30', 'Liquidação de Títulos do Próprio Banco', 'TT', 0),
  ('M', 422, '31', 'Pagamento de Títulos de Outros Bancos', 'TT', 0),
  ('M', 637, '01', 'Crédito em Conta Corrente', 'CC', 1),
  ('M', 637, '03', 'DOC/TED', 'CC', 1),
  ('M', 637, '30', 'Liquidação de Títulos do Próprio Banco', 'TT', 0),
  ('M', 637, '31', 'Pagamento de Títulos de Outros Bancos', 'TT', 0),
  ('M', 637, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB', 0),
  ('M', 637, '17', 'Tributo - GPS (Guia da Previdência Social)', 'TR', 0),
  ('M', 637, '45', 'Transferências via PIX', 'PIX', 1),
  ('M', 756, '01', 'Crédito em Conta Corrente', 'CC', 1),
  ('M', 756, '03', 'DOC/TED', 'CC', 1),
  ('M', 756, '30', 'Liquidação de Títulos do Próprio Banco', 'TT', 0),
  ('M', 756, '31', 'Pagamento de Títulos de Outros Bancos', 'TT', 0),
  ('M', 756, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB', 0),
  ('M', 756, '17', 'Tributo - GPS (Guia da Previdência Social)', 'TR', 0),
  ('F', 41, '20', 'Pagamento Fornecedores', NULL, 0),
  ('F', 41, '22', 'Pagamento de Contas, Tributos e Impostos', NULL, 0),
  ('F', 41, '98', 'Pagamentos Diversos', NULL, 0),
  ('F', 422, '20', 'Pagamento Fornecedores', NULL, 0),
  ('F', 422, '98', 'Pagamentos Diversos', NULL, 0),
  ('F', 637, '20', 'Pagamento Fornecedores', NULL, 0),
  ('F', 637, '22', 'Pagamento de Contas, Tributos e Impostos', NULL, 0),
  ('F', 637, '98', 'Pagamentos Diversos', NULL, 0),
  ('F', 756, '20', 'Pagamento Fornecedores', NULL, 0),
  ('F', 756, '22', 'Pagamento de Contas, Tributos e Impostos', NULL, 0),
  ('F', 756, '98', 'Pagamentos Diversos', NULL, 0),
  ('C', 41, '01', 'Crédito em Conta', NULL, 0),
  ('C', 41, '03', 'Pagamento de Fornecedores', NULL, 0),
  ('C', 637, '01', 'Crédito em Conta', NULL, 0),
  ('C', 637, '03', 'Pagamento de Fornecedores', NULL, 0),
  ('C', 756, '01', 'Crédito em Conta', NULL, 0),
  ('C', 756, '03', 'Pagamento de Fornecedores', NULL, 0),
  ('T', 41, '00005', 'Pagamento a Fornecedores', NULL, 0),
  ('T', 41, '00010', 'Crédito em Conta', NULL, 0),
  ('T', 637, '00005', 'Pagamento a Fornecedores', NULL, 0),
  ('T', 637, '00010', 'Crédito em Conta', NULL, 0),
  ('T', 756, '00005', 'Pagamento a Fornecedores', NULL, 0),
  ('T', 756, '00010', 'Crédito em Conta', NULL, 0)
ON CONFLICT DO NOTHING;

-- The accounts of an entity (a supplier's through its id_entidade); the first active one
-- defaults a supplier's account on a payment line.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_conta_corrente_entidade;
CREATE TABLE IF NOT EXISTS velmo_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(12) PRIMARY KEY,
  id_entidade                numeric(12) NOT NULL REFERENCES velmo_ven.entidade,
  codigo_banco               numeric(5),
  agencia                    varchar(10),
  digito_agencia             varchar(2),
  conta                      varchar(20),
  digito_conta               varchar(2),
  tipo_conta                 varchar(2),
  ativa                      numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_entidade ON velmo_fin.conta_corrente_entidade (id_entidade, ativa);

-- The supplier's own bank account, its kind and its PIX key.
ALTER TABLE velmo_mat.fornecedor
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia            varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia            varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_corrente     varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_conta                varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_pessoa               varchar(1),
  ADD COLUMN IF NOT EXISTS cgc                       varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_chave                varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix                 varchar(100);

-- A title's favoured party other than its supplier (a supplier code, 0 or empty for none), its
-- observation for the bank, the purpose of a DOC and the purchase note it came from.
ALTER TABLE velmo_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_favorecido       numeric(12),
  ADD COLUMN IF NOT EXISTS observacao_pagfor       varchar(1024),
  ADD COLUMN IF NOT EXISTS finalidade_doc          varchar(5),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(12) REFERENCES velmo_mat.nota_entrada;

-- The INSS payment parameters of a GPS payment.
CREATE TABLE IF NOT EXISTS velmo_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(12) PRIMARY KEY,
  codigo                      varchar(10) NOT NULL,
  descricao                   varchar(1000)
);

-- The electronic-payment items of the payment files; their return says whether the bank paid
-- the modality (O) or rejected it (R).
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_item_pagamento_eletronico;
CREATE TABLE IF NOT EXISTS velmo_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric(12) PRIMARY KEY,
  id_titulo_pagar_modalidade   numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar_modalidade ON DELETE CASCADE,
  retorno                      varchar(1) CHECK (retorno IN ('O', 'R'))
);
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_modalidade ON velmo_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);

-- Settlements of payable titles, each by the modality it paid when it came from a payment file.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_pagamento_titulo;
CREATE TABLE IF NOT EXISTS velmo_fin.pagamento_titulo (
  id_pagamento_titulo        numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar    numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar,
  id_titulo_pagar_modalidade numeric(12) REFERENCES velmo_fin.titulo_pagar_modalidade,
  data_pagamento             timestamp(0),
  valor                      numeric(15,2)
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_modalidade ON velmo_fin.pagamento_titulo (id_titulo_pagar_modalidade);

-- Cancelled electronic payments. retorno: E Enviado, O OK, R Rejeitado, F Finalizado.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_historico_cancelamento_pagfor;
CREATE TABLE IF NOT EXISTS velmo_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric(12) PRIMARY KEY,
  id_titulo_pagar_modalidade       numeric(12),
  id_item_pagamento_eletronico     numeric(12),
  retorno                          varchar(1) CHECK (retorno IN ('E', 'O', 'R', 'F')),
  data_cancelamento                timestamp(0),
  usuario                          varchar(60)
);
