-- A company may keep releases out of orders priced by a negotiated quantity.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS liberar_preco_acordo_qtde_neg numeric(1) DEFAULT 0;
