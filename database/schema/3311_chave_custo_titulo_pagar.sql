-- The keys the application takes for the cost lines of payable titles start above every stored
-- line and above the keys rows written by hand use (demo data, loads from other systems, all
-- below a million), so a new line never runs into one of them.
SELECT setval('velmo_fin.sq_custo_titulo_pagar',
              CAST(GREATEST(1000000, COALESCE((SELECT max(id_custo_titulo_pagar) FROM velmo_fin.custo_titulo_pagar), 0) + 1,
                       (SELECT last_value + 1 FROM velmo_fin.sq_custo_titulo_pagar)) AS bigint),
              false);
