-- The fuel title NF 4471 (2.000,00, 300,00 still to distribute) is of a species that requires
-- its distribution to add up to its value: its screen refuses to close until it does.
INSERT INTO velmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao,
       obrigatorio_rateio_custo_pagar)
  VALUES (27821, 'NFC', 'Nota de Combustível', 0, 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) VALUES (27821, 'VELMO_LOGIN') ON CONFLICT DO NOTHING;
UPDATE velmo_fin.titulo_pagar SET sequencial_especie_titulo = 27821 WHERE id_titulo_pagar = 99591;
