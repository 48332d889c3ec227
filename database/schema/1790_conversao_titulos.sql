-- Conversion of receivable titles into new ones, the promissory notes printed for them and the
-- cancelling and amending of settlements.

-- Ledger groups also come as "C" (cost) in the chart; conversions refuse them.
ALTER TABLE velmo_ger.grupo_empenho DROP CONSTRAINT IF EXISTS grupo_empenho_tipo_check;
ALTER TABLE velmo_ger.grupo_empenho
  ADD CONSTRAINT grupo_empenho_tipo_check CHECK (tipo IN ('C', 'D', 'I', 'R'));

-- The accounts a cheque receipt line was posted to, amended from the settled tab.
ALTER TABLE velmo_fin.recebimento_titulo_cheque
  ADD COLUMN IF NOT EXISTS conta_acrescimo1 numeric(12),
  ADD COLUMN IF NOT EXISTS conta_acrescimo2 numeric(12),
  ADD COLUMN IF NOT EXISTS conta_desconto1  numeric(12),
  ADD COLUMN IF NOT EXISTS conta_desconto2  numeric(12),
  ADD COLUMN IF NOT EXISTS observacao       varchar(512);
ALTER TABLE velmo_fin.recebimento_titulo
  ADD COLUMN IF NOT EXISTS observacao       varchar(512);

-- The bank receipts a promissory note's title stands for.
CREATE TABLE IF NOT EXISTS velmo_fin.link_recebimento_nota (
  sequencial_titulo_receber numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  id_recebimento_titulo     numeric(12) NOT NULL REFERENCES velmo_fin.recebimento_titulo ON DELETE CASCADE,
  PRIMARY KEY (sequencial_titulo_receber, id_recebimento_titulo)
);
CREATE INDEX IF NOT EXISTS link_recebimento_nota_recebimento ON velmo_fin.link_recebimento_nota (id_recebimento_titulo);

-- A conversion's items go with it.
CREATE INDEX IF NOT EXISTS conversao_titulo_receber_cliente ON velmo_fin.conversao_titulo_receber (codigo_cliente);
