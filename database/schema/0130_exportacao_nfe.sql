-- The DANFE template of each company, a file of the stations; empty for the kit's portrait one.
ALTER TABLE velmo_nfe.parametros
  ADD COLUMN IF NOT EXISTS arquivo_rtm varchar(500);
