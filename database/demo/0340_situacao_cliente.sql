-- What the customers' situations are called, so that the credit box of the load detail names the
-- situation of the customer it shows.
INSERT INTO velmo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES
  (1, 'LIBERADO'), (2, 'SOMENTE À VISTA')
ON CONFLICT DO NOTHING;
