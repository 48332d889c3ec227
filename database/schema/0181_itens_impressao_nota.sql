-- What the body rows of a printed note read: the products' billing and export descriptions and
-- weight unit, an item's own unit, the note's discounts by type, the company's text for notes
-- delivered elsewhere, the delivery place's name and the customer's SUFRAMA registration.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_faturamento varchar(120),
  ADD COLUMN IF NOT EXISTS descricao_exportacao  varchar(120),
  ADD COLUMN IF NOT EXISTS unidade_medida_peso   varchar(6);

ALTER TABLE velmo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);

-- PR promotional, CO granted, ES special, SF ICMS SUFRAMA, IC ICMS waived, SP PIS SUFRAMA,
-- SC COFINS SUFRAMA.
CREATE TABLE IF NOT EXISTS velmo_mat.desconto_nota_saida (
  id_desconto_nota_saida numeric(12) PRIMARY KEY,
  sequencial_nota_saida  numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida ON DELETE CASCADE,
  tipo_desconto          varchar(2) NOT NULL,
  percentual             numeric(7,4),
  valor                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS desconto_nota_saida_nota ON velmo_mat.desconto_nota_saida (sequencial_nota_saida);

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS observacao_local_entrega varchar(200);

ALTER TABLE velmo_fin.local_entrega
  ADD COLUMN IF NOT EXISTS nome varchar(100);

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS suframa               varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade_suframa timestamp(0);

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS valida_suframa numeric(1) NOT NULL DEFAULT 0;

-- The sales parameters, titles, packaging weight and price lists the print queries read.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_frete_nota          numeric(1),
  ADD COLUMN IF NOT EXISTS percentual_base             numeric(7,4),
  ADD COLUMN IF NOT EXISTS imprime_tipo_nota           numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_ipi_nota            numeric(1),
  ADD COLUMN IF NOT EXISTS desconto_frete_item         numeric(1),
  ADD COLUMN IF NOT EXISTS cfop_frete_de               numeric(10),
  ADD COLUMN IF NOT EXISTS cfop_frete_fe               numeric(10),
  ADD COLUMN IF NOT EXISTS fornecedor_frete            numeric(12),
  ADD COLUMN IF NOT EXISTS travar_fat_valor_divergente numeric(1);

-- "O": the invoice prints a title's original due date.
ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS data_vencimento_original timestamp(0);

ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS peso_embalagem numeric(15,3);

CREATE TABLE IF NOT EXISTS velmo_ven.item_tabela_preco (
  sequencial_tabela_preco numeric(12) NOT NULL REFERENCES velmo_ven.tabela_preco,
  sequencial_produto      numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  preco                   numeric(15,4),
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);

-- Nature codes may carry one decimal (5405.5).
ALTER TABLE velmo_fis.tributacao_saida ALTER COLUMN codigo_natureza_operacao TYPE numeric(11,1);

-- The tax groups of the products, with the text a note prints for each group of its items.
CREATE TABLE IF NOT EXISTS velmo_ven.grupo_icms (
  codigo_grupo_icms numeric(12) PRIMARY KEY,
  descricao         varchar(60),
  observacao        varchar(1000)
);
