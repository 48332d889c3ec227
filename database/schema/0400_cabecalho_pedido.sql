-- The order header's typing: the categories, price tables, species and regions a customer or a
-- representative may use, the conditions a table accepts, sections, teams, return notes, discount
-- conditions, and the per-item store distribution of chain orders.

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS categoria_default numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permissao_empresa numeric(1) NOT NULL DEFAULT 0 CHECK (permissao_empresa IN (0, 1)),
  ADD COLUMN IF NOT EXISTS faturamento_produto_falta numeric(1),
  ADD COLUMN IF NOT EXISTS sub_operacao varchar(3),
  ADD COLUMN IF NOT EXISTS utiliza_numeracao_nf_reservada numeric(1);

-- A category may be offered by a representative and by a customer; "DEFAULT" marks the proposed one.
CREATE TABLE velmo_ven.categoria_pedido_representante (
  sequencial_categoria_pedido numeric(12) NOT NULL REFERENCES velmo_ven.categoria_pedido,
  codigo_representante        numeric(12) NOT NULL REFERENCES velmo_fin.representante,
  "DEFAULT"                   numeric(1) NOT NULL DEFAULT 0 CHECK ("DEFAULT" IN (0, 1)),
  PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);
CREATE TABLE velmo_ven.categoria_pedido_cliente (
  sequencial_categoria_pedido numeric(12) NOT NULL REFERENCES velmo_ven.categoria_pedido,
  codigo_cliente              numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  "DEFAULT"                   numeric(1) NOT NULL DEFAULT 0 CHECK ("DEFAULT" IN (0, 1)),
  PRIMARY KEY (sequencial_categoria_pedido, codigo_cliente)
);
-- Companies allowed a category whose permissao_empresa is 1.
CREATE TABLE velmo_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido numeric(12) NOT NULL REFERENCES velmo_ven.categoria_pedido,
  codigo_empresa              numeric(5) NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);

-- A table's price kind is a two-letter code: "CA" by condition, "CO" by item price, "UN" one price.
ALTER TABLE velmo_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS cancelado numeric(1) NOT NULL DEFAULT 0,
  ALTER COLUMN tipo_preco TYPE varchar(2);
CREATE TABLE velmo_fin.cliente_tabela_preco (
  codigo_cliente          numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  sequencial_tabela_preco numeric(12) NOT NULL REFERENCES velmo_ven.tabela_preco,
  padrao                  numeric(1),
  PRIMARY KEY (codigo_cliente, sequencial_tabela_preco)
);
CREATE TABLE velmo_ven.tabela_preco_representante (
  codigo_representante    numeric(12) NOT NULL REFERENCES velmo_fin.representante,
  sequencial_tabela_preco numeric(12) NOT NULL REFERENCES velmo_ven.tabela_preco,
  PRIMARY KEY (codigo_representante, sequencial_tabela_preco)
);
-- Blocking ("B") and release of a table; the latest occurrence holds.
CREATE SEQUENCE velmo_ven.sq_ocorrencia_tabela_preco;
CREATE TABLE velmo_ven.ocorrencia_tabela_preco (
  id_ocorrencia_tabela_preco numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_ocorrencia_tabela_preco'),
  sequencial_tabela_preco    numeric(12) NOT NULL REFERENCES velmo_ven.tabela_preco,
  data                       timestamp(0) NOT NULL DEFAULT velmo.sysdate(),
  situacao                   varchar(1) NOT NULL
);
-- Conditions a table of price kind "CA" accepts.
CREATE TABLE velmo_ven.tabela_preco_condicao (
  sequencial_tabela_preco       numeric(12) NOT NULL REFERENCES velmo_ven.tabela_preco,
  sequencial_condicao_pagamento numeric(12) NOT NULL REFERENCES velmo_ven.condicao_pagamento,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_condicao_pagamento)
);
ALTER TABLE velmo_ven.item_preco ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(12);

ALTER TABLE velmo_fin.condicao_situacao
  ADD COLUMN IF NOT EXISTS principal numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5);

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS exige_inf_pedido_compra_xml numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete numeric(1),
  ADD COLUMN IF NOT EXISTS cobrar_frete_venda numeric(1),
  ADD COLUMN IF NOT EXISTS permitir_desconto_especial numeric(1);
ALTER TABLE velmo_fin.cliente_representante
  ADD COLUMN IF NOT EXISTS data_exclusao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_exclusao varchar(30);
ALTER TABLE velmo_fin.representante
  ADD COLUMN IF NOT EXISTS venda_padrao varchar(20),
  ADD COLUMN IF NOT EXISTS desconto_promocional numeric(1),
  ADD COLUMN IF NOT EXISTS desconto_concedido numeric(1),
  ADD COLUMN IF NOT EXISTS desconto_especial numeric(1);
ALTER TABLE velmo_fin.especie_cobranca_cliente ADD COLUMN IF NOT EXISTS padrao numeric(1);
ALTER TABLE velmo_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS desconto_suframa numeric(7,4);
ALTER TABLE velmo.config_velmo ADD COLUMN IF NOT EXISTS utiliza_tabela_preco numeric(1);

-- The species a condition accepts; a condition that lists none accepts every species.
CREATE TABLE velmo_fin.especie_cobranca_condicao (
  sequencial_condicao_pagamento numeric(12) NOT NULL REFERENCES velmo_ven.condicao_pagamento,
  id_especie_cobranca           numeric(12) NOT NULL REFERENCES velmo_fin.especie_cobranca,
  PRIMARY KEY (sequencial_condicao_pagamento, id_especie_cobranca)
);

CREATE TABLE velmo_fin.regiao_representante (
  codigo_representante    numeric(12) NOT NULL REFERENCES velmo_fin.representante,
  sequencial_regiao_venda numeric(12) NOT NULL REFERENCES velmo_fin.regiao_venda,
  PRIMARY KEY (codigo_representante, sequencial_regiao_venda)
);
CREATE TABLE velmo_ven.equipe_venda_membro (
  codigo_equipe_venda  varchar(10) NOT NULL REFERENCES velmo_ven.equipe_venda,
  codigo_representante numeric(12) NOT NULL REFERENCES velmo_fin.representante,
  PRIMARY KEY (codigo_equipe_venda, codigo_representante)
);
-- A customer's commercial sections, each selling by its own price table.
CREATE TABLE velmo_ven.secao_comercial_cliente (
  id_secao_comercial      numeric(12) NOT NULL REFERENCES velmo_ven.secao_comercial,
  codigo_cliente          numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  sequencial_tabela_preco numeric(12) REFERENCES velmo_ven.tabela_preco,
  PRIMARY KEY (id_secao_comercial, codigo_cliente)
);
ALTER TABLE velmo_ven.porto ADD COLUMN IF NOT EXISTS uf varchar(2);

-- Incoming notes: the return notes an order for missing goods refers to.
CREATE TABLE velmo_mat.categoria_nota_entrada (
  id_categoria_nota_entrada    numeric(12) PRIMARY KEY,
  descricao                    varchar(60) NOT NULL,
  solicitar_boletim_ocorrencia numeric(1) NOT NULL DEFAULT 0
);
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS especie varchar(5),
  ADD COLUMN IF NOT EXISTS data_entrada timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(12) REFERENCES velmo_fin.cliente,
  ADD COLUMN IF NOT EXISTS id_categoria_nota_entrada numeric(12) REFERENCES velmo_mat.categoria_nota_entrada;

-- Discounts a condition imposes and their ceilings; an empty column matches any value, the row
-- naming the most of them wins.
CREATE SEQUENCE velmo_ven.sq_condicao_desconto;
CREATE TABLE velmo_ven.condicao_desconto (
  id_condicao_desconto          numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_condicao_desconto'),
  codigo_empresa                numeric(5),
  codigo_representante          numeric(12),
  codigo_cliente                numeric(12),
  id_especie_cobranca           numeric(12),
  sequencial_condicao_pagamento numeric(12),
  desconto_promocional          numeric(7,4) NOT NULL DEFAULT 0,
  desconto_promocional_ate      numeric(7,4) NOT NULL DEFAULT 0,
  desconto_especial             numeric(7,4) NOT NULL DEFAULT 0,
  desconto_especial_ate         numeric(7,4) NOT NULL DEFAULT 0,
  desconto_financeiro           numeric(7,4) NOT NULL DEFAULT 0,
  desconto_financeiro_ate       numeric(7,4) NOT NULL DEFAULT 0
);

-- The stores of a chain order: per item, up to 50 customers and their quantities.
DO $$
DECLARE
  colunas text := '';
BEGIN
  FOR i IN 1..50 LOOP
    colunas := colunas || format(', codigo_cliente_%s numeric(12), quantidade_%s numeric(15,3)', i, i);
  END LOOP;
  EXECUTE 'CREATE TABLE velmo_ven.pedido_distribuicao_rede ('
       || ' sequencial_pedido numeric(12) NOT NULL REFERENCES velmo_ven.pedido,'
       || ' sequencial_item_pedido numeric(12) NOT NULL REFERENCES velmo_ven.item_pedido'
       || colunas || ', PRIMARY KEY (sequencial_pedido, sequencial_item_pedido))';
END $$;

-- Whose categories an order is offered: 0 the representative's, 1 the customer's, 2 and 3 both.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS filtro_categoria_pedido numeric(1) NOT NULL DEFAULT 0 CHECK (filtro_categoria_pedido IN (0, 1, 2, 3));
