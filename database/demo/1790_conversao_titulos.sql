-- Demo data of conversions: the promissory-note species, and the demo conversion's new title
-- (16316) as a promissory note standing for the bank receipt of 16312.
INSERT INTO velmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
SELECT 9790, 'NPR', 'Nota Promissória Renegociada'
 WHERE NOT EXISTS (SELECT 1 FROM velmo_fin.especie_titulo WHERE codigo_especie = 'NPR');
UPDATE velmo_fin.titulo_receber SET codigo_especie = 'NPR', sequencial_especie_titulo = 9790
 WHERE sequencial_titulo_receber = 16316;
INSERT INTO velmo_fin.link_recebimento_nota (sequencial_titulo_receber, id_recebimento_titulo) VALUES (16316, 16332);
