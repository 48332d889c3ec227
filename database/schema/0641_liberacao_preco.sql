-- Price releases: an agreed price of one product for a customer, representative, price table and
-- payment condition, from a day (to a last day when entered over a period); the users' release
-- authority by discount ranges; the table price's parts the release screens compute it from.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_liberacao_preco;
CREATE TABLE IF NOT EXISTS velmo_ven.liberacao_preco (
  id_liberacao_preco            numeric(12) PRIMARY KEY,
  codigo_empresa                numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_cliente                numeric(12) REFERENCES velmo_fin.cliente,
  codigo_representante          numeric(12) REFERENCES velmo_fin.representante,
  sequencial_tabela_preco       numeric(12) REFERENCES velmo_ven.tabela_preco,
  sequencial_condicao_pagamento numeric(12) REFERENCES velmo_ven.condicao_pagamento,
  sequencial_produto            numeric(12) REFERENCES velmo_ven.produto,
  preco_anterior                numeric(15,4),
  preco_liberado                numeric(15,4),
  data_vencimento               timestamp(0),
  data_vencimento_final         timestamp(0),
  comissao                      numeric(7,4) DEFAULT 0,
  altera_comissao               numeric(1) DEFAULT 0,
  preco_custo_anterior          numeric(15,4),
  preco_custo_liberado          numeric(15,4) DEFAULT 0,
  altera_preco_custo            numeric(1) DEFAULT 0,
  venda_liberada                numeric(1),
  liberado_preco_fora_alcada    numeric(1) DEFAULT 0,
  peso_minimo_liberacao         numeric(15,3),
  rede                          numeric(1) DEFAULT 0,
  sequencial_item_pedido        numeric(12),
  usuario                       varchar(30) DEFAULT upper(session_user)
);
CREATE INDEX IF NOT EXISTS liberacao_preco_empresa_data ON velmo_ven.liberacao_preco (codigo_empresa, data_vencimento);

-- Discount ranges ("V": in currency, otherwise percentages) and the users they are given to.
CREATE TABLE IF NOT EXISTS velmo_ven.faixa_liberacao_preco (
  id_faixa_liberacao_preco numeric(12) PRIMARY KEY,
  percentual_minimo        numeric(15,4) NOT NULL,
  percentual_maximo        numeric(15,4) NOT NULL,
  tipo_faixa               varchar(1)
);
CREATE TABLE IF NOT EXISTS velmo_ven.faixa_liberacao_preco_user (
  id_faixa_liberacao_preco numeric(12) NOT NULL REFERENCES velmo_ven.faixa_liberacao_preco,
  usuario                  varchar(30) NOT NULL,
  PRIMARY KEY (id_faixa_liberacao_preco, usuario)
);
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_prec_fora_fx_liberacao numeric(1) DEFAULT 0;

-- A condition's increase and discount limit on a table, and an item's discount, cost and
-- quantity bands (a price that varies with the quantity sold).
ALTER TABLE velmo_ven.tabela_preco_condicao
  ADD COLUMN IF NOT EXISTS acrescimo       numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS precisao        numeric(2) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS limite_desconto numeric(7,4) DEFAULT 0;
ALTER TABLE velmo_ven.item_preco
  ADD COLUMN IF NOT EXISTS desconto            numeric(7,4),
  ADD COLUMN IF NOT EXISTS permite_desconto    numeric(1),
  ADD COLUMN IF NOT EXISTS preco_custo         numeric(15,4),
  ADD COLUMN IF NOT EXISTS faixa1              numeric(15,3),
  ADD COLUMN IF NOT EXISTS faixa2              numeric(15,3),
  ADD COLUMN IF NOT EXISTS faixa3              numeric(15,3),
  ADD COLUMN IF NOT EXISTS faixa4              numeric(15,3),
  ADD COLUMN IF NOT EXISTS faixa5              numeric(15,3),
  ADD COLUMN IF NOT EXISTS faixa6              numeric(15,3),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa  numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa2 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa3 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa4 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa5 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa6 numeric(15,4);

-- A product's price on a table with what the release screens compute the table price from.
CREATE OR REPLACE VIEW velmo_ven.v_tabela_preco_variacao AS
  SELECT ip.sequencial_tabela_preco, ip.sequencial_produto, ip.preco, ip.desconto, ip.permite_desconto,
         t.variacao_unidade_vendida, ip.faixa1, ip.faixa2, ip.faixa3, ip.faixa4, ip.faixa5, ip.faixa6,
         ip.vlr_desconto_faixa, ip.vlr_desconto_faixa2, ip.vlr_desconto_faixa3, ip.vlr_desconto_faixa4,
         ip.vlr_desconto_faixa5, ip.vlr_desconto_faixa6, ip.preco_custo, ip.venda_liberada
    FROM velmo_ven.item_preco ip
    JOIN velmo_ven.tabela_preco t ON t.sequencial_tabela_preco = ip.sequencial_tabela_preco;
