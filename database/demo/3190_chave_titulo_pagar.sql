-- After the demo's payable titles: the keys the application takes start above all of them.
SELECT setval('velmo_fin.sq_titulo_pagar',
              CAST(GREATEST(COALESCE((SELECT max(id_titulo_pagar) FROM velmo_fin.titulo_pagar), 0) + 1,
                       (SELECT last_value + 1 FROM velmo_fin.sq_titulo_pagar)) AS bigint),
              false);
