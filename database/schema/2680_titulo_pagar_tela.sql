-- What the payable title screen's tabs and locks read: how many approvals a company's titles
-- need and who may change the distribution of an approved title.

ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS qtde_aprovacao_financeira numeric(3);

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1);

-- A note's due-date rows name the note they belong to; a cattle settlement's payment rows name
-- the title that pays them, and the settlement has a date.
ALTER TABLE velmo_mat.vencimentos_nota
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(12);
CREATE INDEX IF NOT EXISTS vencimentos_nota_nota ON velmo_mat.vencimentos_nota (sequencial_nota_entrada);
ALTER TABLE velmo_pec.acerto_forma_pagamento
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_titulo ON velmo_pec.acerto_forma_pagamento (sequencial_titulo_pagar);
ALTER TABLE velmo_pec.acerto
  ADD COLUMN IF NOT EXISTS data_acerto timestamp(0);

-- The currency a payment was made in (the title's when not set).
ALTER TABLE velmo_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS moeda_pagamento numeric(5);

-- An electronic payment's number, date and settlement, shown once it was cancelled.
ALTER TABLE velmo_fin.item_pagamento_eletronico
  ADD COLUMN IF NOT EXISTS numero_pagamento varchar(20),
  ADD COLUMN IF NOT EXISTS data_pagamento   timestamp(0),
  ADD COLUMN IF NOT EXISTS data_baixa       timestamp(0);
