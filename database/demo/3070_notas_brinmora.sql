-- The fixed-capacity forms (Brinmora, eleven rows a sheet; Caltrevo, twenty a page): a load of its
-- own, 40 days back like the Palvint demo's, with its seal, and three notes copied from that demo's
-- note 2801, printed already under numbers below company 1's form numbering (2924 to 2926), so
-- they reprint and no numbering moves:
-- 3071 (loading order 1, 12 rows: 11 items and the load's seal): two Brinmora sheets;
-- 3072 (loading order 2, 22 rows: 21 items and the seal's line, left blank): two full Brinmora sheets;
-- 3073 (loading order 3, 21 rows: 20 items and the seal's line): two Caltrevo pages.
CREATE TEMP TABLE brinmora_romaneio AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 2801;
UPDATE brinmora_romaneio SET sequencial_romaneio = 3071, numero_lacre = '004512';
INSERT INTO velmo_ven.romaneio SELECT * FROM brinmora_romaneio;

CREATE TEMP TABLE brinmora_pedido AS
SELECT p.*, k AS demo_k FROM velmo_ven.pedido p CROSS JOIN generate_series(1, 3) k WHERE p.sequencial_pedido = 2801;
UPDATE brinmora_pedido SET sequencial_pedido = 3070 + demo_k, numero_pedido = 2803 + demo_k, sequencial_romaneio = 3071,
       ordem_carregamento = demo_k, observacao_corpo_nota = NULL;
ALTER TABLE brinmora_pedido DROP COLUMN demo_k;
INSERT INTO velmo_ven.pedido SELECT * FROM brinmora_pedido;

CREATE TEMP TABLE brinmora_nota AS
SELECT n.*, k AS demo_k FROM velmo_mat.nota_saida n CROSS JOIN generate_series(1, 3) k WHERE n.sequencial_nota_saida = 2801;
UPDATE brinmora_nota SET sequencial_nota_saida = 3070 + demo_k, nota_saida = 2923 + demo_k, sequencial_pedido = 3070 + demo_k,
       sequencial_romaneio = 3071, situacao = 'I', id_nota_fiscal = NULL;
ALTER TABLE brinmora_nota DROP COLUMN demo_k;
INSERT INTO velmo_mat.nota_saida SELECT * FROM brinmora_nota;

INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria)
SELECT nextval('velmo_ven.sq_item_saida_produto'), x.nota, i.sequencial_produto, i.quantidade, i.peso, i.valor_unitario, 0,
       i.tipo_unidade_medida, i.codigo_situacao_tributaria
  FROM (VALUES (3071, 11), (3072, 21), (3073, 20)) AS x (nota, linhas)
  JOIN LATERAL (SELECT i.*, row_number() OVER (ORDER BY i.id_item_saida_produto) AS n
                  FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = 2801) i ON i.n <= x.linhas;
UPDATE velmo_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT i.sequencial_nota_saida, sum(round(i.quantidade * i.valor_unitario, 2)) AS total
          FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida BETWEEN 3071 AND 3073
         GROUP BY i.sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;

DROP TABLE brinmora_romaneio, brinmora_pedido, brinmora_nota;
