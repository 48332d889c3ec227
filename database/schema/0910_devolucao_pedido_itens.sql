-- The items of a return order: the work list carries what each returned product is billed
-- with, the return link gets its own key, and the configuration names the cash condition that
-- prices cash tables.
ALTER TABLE velmo_ven.temp_item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_caixas          numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida        varchar(1),
  ADD COLUMN IF NOT EXISTS valor_unitario             numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidade_medida_faturamento varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_faturamento     numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario_faturamento numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela      numeric(15,4);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_devolucao_pedido_refaturado;
ALTER TABLE velmo_ven.devolucao_pedido_refaturado
  ADD COLUMN IF NOT EXISTS id_devolucao_pedido_refaturado numeric(12);

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS condicao_pagamento_vista numeric(12);
