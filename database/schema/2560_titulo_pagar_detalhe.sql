-- What the payable title screen reads beside the title: the minimum due terms of a collecting
-- company and of its commitments, invoice payments, cancelled settlements, reversed payments
-- and the conversions a title took part in.

ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5);

-- The minimum due term of titles charged to a commitment, by company.
CREATE TABLE IF NOT EXISTS velmo_fin.parametros_empenho (
  codigo_empresa         numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_empenho         numeric(12) NOT NULL REFERENCES velmo_ger.empenho,
  dias_minimo_vencimento numeric(5),
  PRIMARY KEY (codigo_empresa, codigo_empenho)
);

-- A reversed payment keeps its row; the reversal is the date it was undone.
ALTER TABLE velmo_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS data_estorno timestamp(0);

-- Payments of a title through a supplier invoice.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_pagamento_fatura;
CREATE TABLE IF NOT EXISTS velmo_fin.pagamento_fatura (
  id_pagamento_fatura     numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_pagamento_fatura'),
  sequencial_titulo_pagar numeric(12) NOT NULL REFERENCES velmo_fin.titulo_pagar,
  data_pagamento          timestamp(0) NOT NULL,
  valor_bruto             numeric(15,2) NOT NULL DEFAULT 0,
  valor_liquido           numeric(15,2) NOT NULL DEFAULT 0,
  observacao              varchar(500)
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo ON velmo_fin.pagamento_fatura (sequencial_titulo_pagar);

-- Cancelled settlements; tipo P payable, R receivable.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_historico_cancelamento_liquida;
CREATE TABLE IF NOT EXISTS velmo_fin.historico_cancelamento_liquida (
  id_historico_cancelamento_liquida numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_historico_cancelamento_liquida'),
  sequencial_titulo                 numeric(12) NOT NULL,
  tipo                              varchar(1) NOT NULL CHECK (tipo IN ('P', 'R')),
  data_baixa                        timestamp(0),
  valor                             numeric(15,2),
  usuario_cancelamento              varchar(60),
  data_cancelamento                 timestamp(0) NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS historico_cancelamento_liquida_titulo
  ON velmo_fin.historico_cancelamento_liquida (tipo, sequencial_titulo);

-- Titles converted into other titles: each item names an origin and a destination.
CREATE TABLE IF NOT EXISTS velmo_fin.item_conversao_pagar (
  id_item_conversao_pagar         numeric(12) PRIMARY KEY,
  sequencial_conversao            numeric(12) NOT NULL,
  sequencial_titulo_pagar_origem  numeric(12) REFERENCES velmo_fin.titulo_pagar,
  sequencial_titulo_pagar_destino numeric(12) REFERENCES velmo_fin.titulo_pagar
);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_destino ON velmo_fin.item_conversao_pagar (sequencial_titulo_pagar_destino);
