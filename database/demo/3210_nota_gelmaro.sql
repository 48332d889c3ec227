-- Gelmaro's form: a note of company 1 copied from the Palvint demo's note 2801 onto its order, with
-- 19 of its items (two sheets: 18 rows, then the brought-forward line and the last row), printed
-- already under number 2928, below the company's form numbering, so it reprints with its number and
-- nothing moves (key 3210).
CREATE TEMP TABLE gelmaro_nota AS SELECT * FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 2801;
UPDATE gelmaro_nota SET sequencial_nota_saida = 3210, nota_saida = 2928, situacao = 'I', id_nota_fiscal = NULL;
INSERT INTO velmo_mat.nota_saida SELECT * FROM gelmaro_nota;

INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria)
SELECT nextval('velmo_ven.sq_item_saida_produto'), 3210, i.sequencial_produto, i.quantidade, i.peso, i.valor_unitario, 0,
       i.tipo_unidade_medida, i.codigo_situacao_tributaria
  FROM (SELECT i.*, row_number() OVER (ORDER BY i.id_item_saida_produto) AS n
          FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = 2801) i
 WHERE i.n <= 19;
UPDATE velmo_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total + COALESCE(n.valor_frete, 0)
  FROM (SELECT sum(round(i.quantidade * i.valor_unitario, 2)) AS total
          FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = 3210) s
 WHERE n.sequencial_nota_saida = 3210;

DROP TABLE gelmaro_nota;
