-- The Trafegus code of a vehicle, found or registered there before its trips.
ALTER TABLE velmo_fro.equipamento
  ADD COLUMN IF NOT EXISTS id_integracao_trafegus varchar(30);
