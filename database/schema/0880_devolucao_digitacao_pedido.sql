-- The load a return order gets when it is saved is released at once.
ALTER TABLE velmo_ven.romaneio
  ADD COLUMN IF NOT EXISTS liberado numeric(1);

-- The agent's kind: "S" and "G" may type orders for other agents.
ALTER TABLE velmo_fin.representante
  ADD COLUMN IF NOT EXISTS tipo_agente varchar(1);
