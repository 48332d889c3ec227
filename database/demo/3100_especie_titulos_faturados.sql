-- The billed notes' titles carry the species code of the species row they point at, so the
-- title detail's "Espécie" and the list's "Esp." show it beside the species' description.
UPDATE velmo_fin.titulo_receber t
   SET codigo_especie = e.codigo_especie
  FROM velmo_fin.especie_titulo e
 WHERE e.sequencial_especie_titulo = t.sequencial_especie_titulo
   AND t.codigo_especie IS NULL
   AND t.sequencial_titulo_receber < 9600;
