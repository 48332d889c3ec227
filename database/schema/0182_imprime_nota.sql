-- What the header query of a printed note reads: the note's amounts and texts, the customer's
-- billing address and type, the entity's own address (the billing methods C and F print it),
-- the carrier's address, the order's discounts and texts, the load's vessel, the
-- representative's trade name, the category's tax switches, the payment condition's instalments,
-- and the freight prices by destination city a print routine looks up.

ALTER TABLE velmo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_fornecedor          numeric(12),
  ADD COLUMN IF NOT EXISTS desconto                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias        numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacoes_livros_fiscais varchar(4000),
  ADD COLUMN IF NOT EXISTS observacoes_adicionais     varchar(4000),
  ADD COLUMN IF NOT EXISTS prorrogacao_vencimento     numeric(5),
  ADD COLUMN IF NOT EXISTS desconto_valor             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_frete           numeric(15,2),
  ADD COLUMN IF NOT EXISTS sequencial_lancamento      numeric(12);

CREATE TABLE IF NOT EXISTS velmo_fin.tipo_cliente (
  id_tipo_cliente numeric(12) PRIMARY KEY,
  descricao       varchar(60)
);

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_modelo_rotulo numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda  numeric(12),
  ADD COLUMN IF NOT EXISTS e_mail                   varchar(200),
  ADD COLUMN IF NOT EXISTS fax                      varchar(20),
  ADD COLUMN IF NOT EXISTS caixa_postal             varchar(20),
  ADD COLUMN IF NOT EXISTS endereco_cobranca        varchar(100),
  ADD COLUMN IF NOT EXISTS numero_cobranca          varchar(20),
  ADD COLUMN IF NOT EXISTS bairro_cobranca          varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_cidade_cobranca   numeric(12),
  ADD COLUMN IF NOT EXISTS uf_cobranca              varchar(2),
  ADD COLUMN IF NOT EXISTS cep_cobranca             varchar(10),
  ADD COLUMN IF NOT EXISTS e_mail_cobranca          varchar(200),
  ADD COLUMN IF NOT EXISTS fone_cobranca            varchar(20),
  ADD COLUMN IF NOT EXISTS fax_cobranca             varchar(20),
  ADD COLUMN IF NOT EXISTS caixa_postal_cobranca    varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil    varchar(30),
  ADD COLUMN IF NOT EXISTS limite_credito           numeric(15,2),
  ADD COLUMN IF NOT EXISTS ponto_referencia         varchar(200),
  ADD COLUMN IF NOT EXISTS id_tipo_cliente          numeric(12) REFERENCES velmo_fin.tipo_cliente;

ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS numero             varchar(20),
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_cidade      numeric(12),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2),
  ADD COLUMN IF NOT EXISTS cep                varchar(10),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20),
  ADD COLUMN IF NOT EXISTS cgc                varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);

ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);

ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cep                varchar(10),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS fone               varchar(20),
  ADD COLUMN IF NOT EXISTS fax                varchar(20);

ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS pedido_cliente        varchar(30),
  ADD COLUMN IF NOT EXISTS observacao_corpo_nota varchar(4000),
  ADD COLUMN IF NOT EXISTS desconto_promocional  numeric(7,4),
  ADD COLUMN IF NOT EXISTS desconto_concedido    numeric(7,4),
  ADD COLUMN IF NOT EXISTS sequencial_redespacho numeric(12),
  ADD COLUMN IF NOT EXISTS desconto_duplicata    numeric(7,4);

ALTER TABLE velmo_ven.romaneio
  ADD COLUMN IF NOT EXISTS embarcacao      varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_transporte varchar(1);

ALTER TABLE velmo_fin.representante
  ADD COLUMN IF NOT EXISTS nome_fantasia varchar(60),
  ADD COLUMN IF NOT EXISTS fone          varchar(20);

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS destaca_icms             numeric(1),
  ADD COLUMN IF NOT EXISTS calcula_frete            numeric(1),
  ADD COLUMN IF NOT EXISTS categoria_serosa         numeric(1),
  ADD COLUMN IF NOT EXISTS calcula_icms_sobre_frete numeric(1),
  ADD COLUMN IF NOT EXISTS venda_orgao_publico      numeric(1);

ALTER TABLE velmo_fin.local_entrega
  ADD COLUMN IF NOT EXISTS filial numeric(1);

-- The instalments of a payment condition, each due so many days after the issue.
CREATE TABLE IF NOT EXISTS velmo_ven.parcela_condicao_pagamento (
  sequencial_condicao_pagamento numeric(12) NOT NULL REFERENCES velmo_ven.condicao_pagamento,
  parcela                       numeric(3) NOT NULL,
  dias                          numeric(5) NOT NULL,
  PRIMARY KEY (sequencial_condicao_pagamento, parcela)
);

-- The items a print routine lists: the product's freight type (C, F, S), the item's tax rates
-- and the fiscal classification's text.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS tipo_frete varchar(1);
ALTER TABLE velmo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS aliquota_icms numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi     numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi  numeric(7,4);
ALTER TABLE velmo_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- The freight price per destination city, company and freight type (1 C, 2 F, 3 S).
CREATE TABLE IF NOT EXISTS velmo_ven.preco_frete (
  codigo_empresa numeric(5)  NOT NULL REFERENCES velmo_fis.empresa,
  codigo_cidade  numeric(12) NOT NULL,
  tipo_frete     numeric(1)  NOT NULL,
  frete          numeric(15,4),
  PRIMARY KEY (codigo_empresa, codigo_cidade, tipo_frete)
);
