-- The items of an order as the order detail types them: the item columns the entry screen
-- writes, the product's sale defaults, the registers the product checks read (lines released to a
-- representative, material blocks, campaigns, destinations, table kinds, conversion units) and
-- the sources of the price and stock routines (prices of a table, agreements, releases, stock
-- balances and sales quotas).

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela          numeric(15,4),
  ADD COLUMN IF NOT EXISTS acrescimo_financeiro           numeric(15,4),
  ADD COLUMN IF NOT EXISTS data_validade                  timestamp(0),
  ADD COLUMN IF NOT EXISTS preco_custo                    numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_minimo_expedicao          numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_contrato                    numeric(12),
  ADD COLUMN IF NOT EXISTS id_tabela_pcp                  numeric(12),
  ADD COLUMN IF NOT EXISTS comissao                       numeric(7,4),
  ADD COLUMN IF NOT EXISTS sequencial_produto_faturamento numeric(12) REFERENCES velmo_ven.produto,
  ADD COLUMN IF NOT EXISTS unidade_medida_faturamento     varchar(6),
  ADD COLUMN IF NOT EXISTS permite_carregar_producao_dia  numeric(1),
  ADD COLUMN IF NOT EXISTS quantidade_faturamento         numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario_faturamento     numeric(15,4),
  ADD COLUMN IF NOT EXISTS id_ordem_venda                 numeric(12),
  ADD COLUMN IF NOT EXISTS id_destino_abate               numeric(12),
  ADD COLUMN IF NOT EXISTS limite_credito_cliente         numeric(15,2),
  ADD COLUMN IF NOT EXISTS peso_minimo_negociado          numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario_minimo          numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_item_pedido_cliente     varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_produto_cliente         varchar(60),
  ADD COLUMN IF NOT EXISTS quantidade_auxiliar            numeric(15,3),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(4000),
  ADD COLUMN IF NOT EXISTS numero_drawnback              varchar(30),
  ADD COLUMN IF NOT EXISTS quantidade_corte               numeric(15,3),
  ADD COLUMN IF NOT EXISTS desativar_contrato             numeric(1),
  ADD COLUMN IF NOT EXISTS trava_qtde_item_refaturado     numeric(1),
  ADD COLUMN IF NOT EXISTS id_campanha_fifo               numeric(12),
  ADD COLUMN IF NOT EXISTS produto_encomenda              numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco        numeric(12),
  ADD COLUMN IF NOT EXISTS peso_bruto                     numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario_us              numeric(15,4);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_pedido START 100000;

ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS sequencial_linha              numeric(12),
  ADD COLUMN IF NOT EXISTS tipo_unidade_expedicao        varchar(1),
  ADD COLUMN IF NOT EXISTS forma_expedicao_padrao        varchar(1),
  ADD COLUMN IF NOT EXISTS permite_producao_encomenda    numeric(1),
  ADD COLUMN IF NOT EXISTS permite_carregar_producao_dia numeric(1);

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS multi_tabela_app_pedido  numeric(1),
  ADD COLUMN IF NOT EXISTS versao_estoque_comercial numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_comissao_pedido  numeric(1);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS almoxarifado_padrao           numeric(12),
  ADD COLUMN IF NOT EXISTS habilita_criterio_faturamento numeric(1);

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_visualizar_comissao  numeric(1),
  ADD COLUMN IF NOT EXISTS modo_alteracao_comissao      numeric(1),
  ADD COLUMN IF NOT EXISTS permite_desativar_validacao  numeric(1),
  ADD COLUMN IF NOT EXISTS visualiza_criterio_expedicao numeric(1);

-- Product lines and the lines each representative may sell (with its discount and commission).
CREATE TABLE IF NOT EXISTS velmo_ven.linha_produto (
  sequencial_linha numeric(12) PRIMARY KEY,
  descricao        varchar(60)
);
CREATE TABLE IF NOT EXISTS velmo_ven.linha_representante (
  sequencial_linha     numeric(12) NOT NULL REFERENCES velmo_ven.linha_produto,
  codigo_representante numeric(12) NOT NULL,
  desconto             numeric(7,4) NOT NULL DEFAULT 0,
  comissao             numeric(7,4),
  PRIMARY KEY (sequencial_linha, codigo_representante)
);

-- Blocks and releases of a material: its latest row says whether it may be sold.
CREATE TABLE IF NOT EXISTS velmo_mat.historico_bloqueio_material (
  codigo_material varchar(20) NOT NULL REFERENCES velmo_mat.material,
  data            timestamp(0) NOT NULL,
  tipo            varchar(1) NOT NULL CHECK (tipo IN ('B', 'L')),
  PRIMARY KEY (codigo_material, data)
);

CREATE TABLE IF NOT EXISTS velmo_ven.campanha_fifo (
  id_campanha_fifo   numeric(12) PRIMARY KEY,
  descricao          varchar(60),
  sequencial_produto numeric(12) REFERENCES velmo_ven.produto,
  preco              numeric(15,4)
);
CREATE TABLE IF NOT EXISTS velmo_pec.destino_abate (
  id_destino_abate numeric(12) PRIMARY KEY,
  descricao        varchar(60)
);
CREATE TABLE IF NOT EXISTS velmo_ven.ordem_venda (
  id_ordem_venda numeric(12) PRIMARY KEY,
  descricao      varchar(60)
);

-- Kinds of price table: whether an item's unit price may be typed over the table's.
CREATE TABLE IF NOT EXISTS velmo_ven.tipo_tabela (
  id_tipo_tabela         numeric(12) PRIMARY KEY,
  descricao              varchar(60),
  permitir_alterar_preco numeric(1)
);
ALTER TABLE velmo_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS id_tipo_tabela     numeric(12) REFERENCES velmo_ven.tipo_tabela,
  ADD COLUMN IF NOT EXISTS tabela_preco_base  numeric(12);

-- The prices of a product in a table beyond its table price.
ALTER TABLE velmo_ven.item_preco
  ADD COLUMN IF NOT EXISTS preco_minimo          numeric(15,4),
  ADD COLUMN IF NOT EXISTS preco_minimo_tabela   numeric(15,4),
  ADD COLUMN IF NOT EXISTS preco_maximo          numeric(15,4),
  ADD COLUMN IF NOT EXISTS preco_promocao        numeric(15,4),
  ADD COLUMN IF NOT EXISTS venda_liberada        numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS peso_minimo_negociado numeric(15,3);

-- A customer's commercial agreement on a product's price, and a price released for a customer.
CREATE TABLE IF NOT EXISTS velmo_ven.acordo_comercial_preco (
  codigo_cliente     numeric(12) NOT NULL,
  sequencial_produto numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  data_inicial       timestamp(0) NOT NULL,
  data_final         timestamp(0),
  preco              numeric(15,4) NOT NULL,
  PRIMARY KEY (codigo_cliente, sequencial_produto, data_inicial)
);
CREATE TABLE IF NOT EXISTS velmo_ven.preco_liberado_cliente (
  codigo_cliente          numeric(12) NOT NULL,
  sequencial_produto      numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  sequencial_tabela_preco numeric(12) NOT NULL,
  data_validade           timestamp(0),
  preco                   numeric(15,4) NOT NULL,
  PRIMARY KEY (codigo_cliente, sequencial_produto, sequencial_tabela_preco)
);

-- Users who may change the expedition form of an item where the company locks it.
CREATE TABLE IF NOT EXISTS velmo_ven.usuario_forma_expedicao (
  usuario        varchar(60) NOT NULL,
  codigo_empresa numeric(12) NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);

-- Warehouses of a company.
CREATE TABLE IF NOT EXISTS velmo_mat.almoxarifado (
  codigo_almoxarifado numeric(12) PRIMARY KEY,
  codigo_empresa      numeric(12) NOT NULL,
  descricao           varchar(60)
);
CREATE OR REPLACE VIEW velmo_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, codigo_empresa, descricao FROM velmo_mat.almoxarifado;

-- Units a material may be billed in.
CREATE TABLE IF NOT EXISTS velmo_mat.conversao_unidade (
  codigo_material          varchar(20) NOT NULL REFERENCES velmo_mat.material,
  unidade_medida_conversao varchar(6) NOT NULL,
  fator                    numeric(15,6),
  PRIMARY KEY (codigo_material, unidade_medida_conversao)
);

-- Stock balance of a material in a warehouse on a day, and the sales quota of a product.
CREATE TABLE IF NOT EXISTS velmo_mat.saldo_estoque (
  codigo_almoxarifado numeric(12) NOT NULL,
  codigo_material     varchar(20) NOT NULL REFERENCES velmo_mat.material,
  data                timestamp(0) NOT NULL,
  quantidade          numeric(15,3) NOT NULL DEFAULT 0,
  peso                numeric(15,3) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_almoxarifado, codigo_material, data)
);
CREATE TABLE IF NOT EXISTS velmo_ven.cota_produto (
  id_cota_produto         numeric(12) PRIMARY KEY,
  codigo_empresa          numeric(12) NOT NULL,
  sequencial_produto      numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  sequencial_regiao_venda numeric(12),
  sequencial_setor_venda  numeric(12),
  id_campanha_fifo        numeric(12),
  data_inicial            timestamp(0) NOT NULL,
  data_final              timestamp(0) NOT NULL,
  quantidade              numeric(15,3) NOT NULL
);

-- The re-billing of returned orders: an order that re-bills a return.
CREATE TABLE IF NOT EXISTS velmo_ven.devolucao_pedido (
  id_devolucao_pedido numeric(12) PRIMARY KEY,
  sequencial_pedido   numeric(12) REFERENCES velmo_ven.pedido,
  data                timestamp(0)
);
CREATE TABLE IF NOT EXISTS velmo_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido numeric(12) NOT NULL REFERENCES velmo_ven.devolucao_pedido,
  sequencial_pedido   numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  PRIMARY KEY (id_devolucao_pedido, sequencial_pedido)
);

-- Commission entries of the representatives' current account.
CREATE TABLE IF NOT EXISTS velmo_fin.especie_comissao (
  id_especie_comissao numeric(12) PRIMARY KEY,
  nome                varchar(60)
);
CREATE TABLE IF NOT EXISTS velmo_fin.conta_corrente_agente (
  id_conta_corrente_agente    numeric(12) PRIMARY KEY,
  sequencial_pedido           numeric(12) REFERENCES velmo_ven.pedido,
  id_especie_comissao         numeric(12) REFERENCES velmo_fin.especie_comissao,
  data_criacao                timestamp(0),
  data                        timestamp(0),
  operacao                    varchar(1) CHECK (operacao IN ('C', 'D')),
  documento                   varchar(30),
  sequencial_titulo_liberacao numeric(12),
  valor_base                  numeric(15,2),
  aliquota_comissao           numeric(7,4),
  valor                       numeric(15,2)
);
CREATE INDEX IF NOT EXISTS conta_corrente_agente_pedido ON velmo_fin.conta_corrente_agente (sequencial_pedido);
