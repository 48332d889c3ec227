-- Credit limits of the demo customers, so that the load detail's credit box has figures.
UPDATE velmo_fin.cliente SET limite_credito = 250000 WHERE codigo_cliente IN (1, 2, 3, 4, 5);
UPDATE velmo_fin.cliente SET limite_credito = 400000 WHERE codigo_cliente IN (6, 7);
