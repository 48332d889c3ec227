-- What the butcher distribution screens read besides the order: compositions of products,
-- payment conditions and the conditions allowed per customer situation, and the customers'
-- block history.
CREATE TABLE IF NOT EXISTS velmo_ven.composicao (
  id_composicao            numeric(12) PRIMARY KEY,
  sequencial_produto       numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  sequencial_produto_filho numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  quantidade               numeric(15,3) NOT NULL CHECK (quantidade > 0),
  CHECK (sequencial_produto <> sequencial_produto_filho)
);
CREATE INDEX IF NOT EXISTS composicao_produto ON velmo_ven.composicao (sequencial_produto);

CREATE TABLE IF NOT EXISTS velmo_ven.condicao_pagamento (
  sequencial_condicao_pagamento numeric(12) PRIMARY KEY,
  codigo_condicao_pagamento     varchar(10) NOT NULL UNIQUE,
  descricao                     varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS velmo_fin.condicao_situacao (
  sequencial_situacao_cliente   numeric(12) NOT NULL,
  sequencial_condicao_pagamento numeric(12) NOT NULL REFERENCES velmo_ven.condicao_pagamento,
  PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);

ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(12) REFERENCES velmo_ven.condicao_pagamento;

ALTER TABLE velmo_ven.distribuicao_marchant
  DROP CONSTRAINT IF EXISTS distribuicao_marchant_condicao_fk,
  ADD CONSTRAINT distribuicao_marchant_condicao_fk FOREIGN KEY (sequencial_condicao_pagamento)
    REFERENCES velmo_ven.condicao_pagamento;
