-- The billed notes' titles are in the national currency: the titles list's "Moeda" shows it.
UPDATE velmo_fin.titulo_receber
   SET codigo_indice = (SELECT c.moeda_nacional FROM velmo.config_velmo c ORDER BY c.id LIMIT 1)
 WHERE codigo_indice IS NULL AND origem = 'F'
   AND EXISTS (SELECT 1 FROM velmo.config_velmo c WHERE c.moeda_nacional IS NOT NULL);
