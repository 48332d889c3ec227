-- The organ codes of the demo's states at the national services, which the closing of a purchase
-- note sends to the distribution by key.
UPDATE velmo_mat.estado e SET codigo_orgao_sefaz = c.codigo
  FROM (VALUES ('RO','11'),('AC','12'),('AM','13'),('RR','14'),('PA','15'),('AP','16'),('TO','17'),('MA','21'),('PI','22'),
               ('CE','23'),('RN','24'),('PB','25'),('PE','26'),('AL','27'),('SE','28'),('BA','29'),('MG','31'),('ES','32'),
               ('RJ','33'),('SP','35'),('PR','41'),('SC','42'),('RS','43'),('MS','50'),('MT','51'),('GO','52'),('DF','53'))
       AS c(uf, codigo)
 WHERE e.uf = c.uf AND e.codigo_orgao_sefaz IS NULL;
