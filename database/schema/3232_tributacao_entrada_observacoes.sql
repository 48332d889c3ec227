-- A tax line of an entry note carries its observation; the return-note forms that print the
-- entry note's ICMS breakdown show its first 20 characters.
ALTER TABLE velmo_fis.tributacao_entrada
  ADD COLUMN IF NOT EXISTS observacoes varchar(4000);
