-- The carriers whose loads are handed to the SOAP trip monitoring after their notes are sent.
ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS utiliza_sistema_monitoramento numeric(1) DEFAULT 0 CHECK (utiliza_sistema_monitoramento IN (0, 1));
