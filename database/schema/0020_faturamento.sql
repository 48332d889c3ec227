-- The billing run: what the billing procedures write beside the notes and items that the billing
-- workspace already has: the note totals, the item values, the receivable and payable titles of
-- the notes, containers billed in advance, the notes already sent as NF-e text, the link from a
-- butcher distribution to the note it produced.

-- Note totals and freight. valor_total = total_produtos + valor_frete.
ALTER TABLE velmo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS total_produtos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_frete    numeric(15,2);

-- Note numbers never repeat within a company, species and series. Numbers are drawn by
-- velmo_mat.proximo_numero_nota under the table lock; this index is the last guard.
CREATE UNIQUE INDEX IF NOT EXISTS nota_saida_numero
  ON velmo_mat.nota_saida (codigo_empresa, especie, serie, nota_saida);

-- The order item an outgoing item was billed from, and its value (rounded to cents).
ALTER TABLE velmo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(12) REFERENCES velmo_ven.item_pedido,
  ADD COLUMN IF NOT EXISTS valor_total            numeric(15,2);

-- Receivable titles: one per instalment of a note. The number is "<note>-<instalment>" until
-- the renumbering after billing gives it its final form.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_titulo_receber;
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS numero_titulo           varchar(60),
  ADD COLUMN IF NOT EXISTS parcela                 numeric(3),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local    numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS codigo_cliente          numeric(12) REFERENCES velmo_fin.cliente,
  ADD COLUMN IF NOT EXISTS data_emissao            timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento         timestamp(0),
  ADD COLUMN IF NOT EXISTS data_pagamento          timestamp(0),
  ADD COLUMN IF NOT EXISTS valor                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icmsst_antecipado numeric(15,2);
CREATE INDEX IF NOT EXISTS titulo_receber_cliente ON velmo_fin.titulo_receber (codigo_cliente);

-- The order a title was billed from (a note may serve an order other than its own).
ALTER TABLE velmo_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(12) REFERENCES velmo_ven.pedido;

-- Payable titles of a note (the agent's share of a butcher note).
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_titulo_pagar;
CREATE TABLE IF NOT EXISTS velmo_fin.titulo_pagar (
  id_titulo_pagar      numeric(12) PRIMARY KEY,
  numero_titulo        varchar(60),
  codigo_empresa_local numeric(5) REFERENCES velmo_fis.empresa,
  data_emissao         timestamp(0),
  data_vencimento      timestamp(0),
  data_pagamento       timestamp(0),
  valor                numeric(15,2)
);

CREATE TABLE IF NOT EXISTS velmo_fin.relacionamento_titulo_pagar (
  id_titulo_pagar       numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar,
  sequencial_nota_saida numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida,
  PRIMARY KEY (id_titulo_pagar, sequencial_nota_saida)
);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_pagar_nota ON velmo_fin.relacionamento_titulo_pagar (sequencial_nota_saida);

-- Notes whose NF-e text was already generated: their titles keep the number they were sent with.
CREATE TABLE IF NOT EXISTS velmo_mat.arquivo_texto_nfe (
  id_arquivo_texto_nfe  numeric(12) PRIMARY KEY,
  sequencial_nota_saida numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida,
  data                  timestamp(0)
);
CREATE INDEX IF NOT EXISTS arquivo_texto_nfe_nota ON velmo_mat.arquivo_texto_nfe (sequencial_nota_saida);

-- Containers of export orders; FATURAMENTO_ANTECIPADO 1: billed in advance by an earlier note.
CREATE TABLE IF NOT EXISTS velmo_ven.container (
  id_container           numeric(12) PRIMARY KEY,
  sequencial_pedido      numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  numero_container       varchar(30),
  faturamento_antecipado numeric(1) NOT NULL DEFAULT 0 CHECK (faturamento_antecipado IN (0, 1)),
  valor_frete            numeric(15,2)
);
CREATE INDEX IF NOT EXISTS container_pedido ON velmo_ven.container (sequencial_pedido);

-- The note a butcher distribution was billed on; a distribution is billed once.
ALTER TABLE velmo_ven.distribuicao_marchant
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12) REFERENCES velmo_mat.nota_saida;
