-- Transport data of a load for the electronic manifest: the key of its toll vouchers, what its
-- CT-e order search lists, and how its freight is paid (cash or on credit, components,
-- instalments, bank or payment institution with PIX). The payment columns are those of the
-- manifest's payment group.

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_romaneio_vale_pedagio;

-- A CT-e order's day, its sender and the company it belongs to.
ALTER TABLE velmo_fis.cte_pedido
  ADD COLUMN IF NOT EXISTS data_emissao   timestamp(0),
  ADD COLUMN IF NOT EXISTS id_remetente   numeric(12) REFERENCES velmo_ven.entidade,
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5);

CREATE TABLE IF NOT EXISTS velmo_fis.tipo_pagamento_frete (
  codigo    numeric(1) PRIMARY KEY,
  descricao varchar(60) NOT NULL
);
CREATE OR REPLACE VIEW velmo_fis.v_tipo_pagamento_frete AS SELECT codigo, descricao FROM velmo_fis.tipo_pagamento_frete;
INSERT INTO velmo_fis.tipo_pagamento_frete (codigo, descricao) VALUES
  (0, 'Pagamento a Vista'), (1, 'Pagamento a Prazo')
ON CONFLICT DO NOTHING;

CREATE TABLE IF NOT EXISTS velmo_fis.tipo_componente_frete (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(60) NOT NULL
);
CREATE OR REPLACE VIEW velmo_fis.v_tipo_componente_frete AS SELECT codigo, descricao FROM velmo_fis.tipo_componente_frete;
INSERT INTO velmo_fis.tipo_componente_frete (codigo, descricao) VALUES
  ('01', 'Vale Pedágio'), ('02', 'Impostos, taxas e contribuições'),
  ('03', 'Despesas (bancárias, meios de pagamento, outras)'), ('99', 'Outros')
ON CONFLICT DO NOTHING;

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_romaneio_pagamento_frete;
CREATE TABLE IF NOT EXISTS velmo_fis.romaneio_pagamento_frete (
  id_romaneio_pagamento_frete    numeric(12) PRIMARY KEY,
  sequencial_romaneio            numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  id_responsavel_pagamento       numeric(12) REFERENCES velmo_ven.entidade,
  tipo_pagamento                 numeric(1) REFERENCES velmo_fis.tipo_pagamento_frete,
  valor_total_frete              numeric(15,2),
  valor_contrato                 numeric(15,2) NOT NULL DEFAULT 0,
  valor_adiantamento             numeric(15,2) NOT NULL DEFAULT 0,
  codigo_banco                   numeric(5) REFERENCES velmo_fin.banco,
  agencia                        varchar(10),
  digito_agencia                 varchar(2),
  cnpj_epef                      varchar(18),
  chave_pix                      varchar(60),
  transporte_alto_desempenho     numeric(1) NOT NULL DEFAULT 0 CHECK (transporte_alto_desempenho IN (0, 1)),
  permite_antecipar_adiantamento numeric(1) NOT NULL DEFAULT 0 CHECK (permite_antecipar_adiantamento IN (0, 1)),
  antecipacao_parcela            numeric(1) NOT NULL DEFAULT 0 CHECK (antecipacao_parcela IN (0, 1, 2))
);
CREATE INDEX IF NOT EXISTS romaneio_pagamento_frete_romaneio ON velmo_fis.romaneio_pagamento_frete (sequencial_romaneio);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_rom_componentes_pag_frete;
CREATE TABLE IF NOT EXISTS velmo_fis.rom_componentes_pag_frete (
  id_rom_componentes_pag_frete numeric(12) PRIMARY KEY,
  id_romaneio_pagamento_frete  numeric(12) NOT NULL REFERENCES velmo_fis.romaneio_pagamento_frete,
  tipo_componente              varchar(2) NOT NULL REFERENCES velmo_fis.tipo_componente_frete,
  valor_componente             numeric(15,2) NOT NULL,
  descricao                    varchar(60)
);
CREATE INDEX IF NOT EXISTS rom_componentes_pag_frete_pagamento ON velmo_fis.rom_componentes_pag_frete (id_romaneio_pagamento_frete);

CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_romaneio_pagamento_prazo;
CREATE TABLE IF NOT EXISTS velmo_fis.romaneio_pagamento_prazo (
  id_romaneio_pagamento_prazo numeric(12) PRIMARY KEY,
  id_romaneio_pagamento_frete numeric(12) NOT NULL REFERENCES velmo_fis.romaneio_pagamento_frete,
  data_vencimento             date NOT NULL,
  valor_parcela               numeric(15,2) NOT NULL CHECK (valor_parcela > 0)
);
CREATE INDEX IF NOT EXISTS romaneio_pagamento_prazo_pagamento ON velmo_fis.romaneio_pagamento_prazo (id_romaneio_pagamento_frete);
