-- A due date is a day: the demo titles whose dates were taken from a note's emission moment or a
-- load's departure keep only their day, as the title screens type them.
UPDATE velmo_fin.titulo_receber
   SET data_vencimento = date_trunc('day', data_vencimento)
 WHERE data_vencimento <> date_trunc('day', data_vencimento);
UPDATE velmo_fin.titulo_receber
   SET data_vencimento_original = date_trunc('day', data_vencimento_original)
 WHERE data_vencimento_original <> date_trunc('day', data_vencimento_original);
