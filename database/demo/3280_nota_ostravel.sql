-- Ostravel's form: a note of company 1 copied from the Palvint demo's note 2801 onto its order, with
-- 17 of its items (17 budget lines: two sheets), addressed to the customer's rural property, with four
-- titles in dollars (the instalments print valued by the index), printed already under number 2929,
-- below the company's form numbering, so it reprints with its number and nothing moves (key 3280).
INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, cep, uf, inscricao_estadual)
VALUES (3280, 'FAZENDA SANTA LUZIA', 'ESTRADA RURAL DO CAFE KM 12', 'CRUZEIRO DO OESTE', '87400-000', 'PR', '9087654321');

CREATE TEMP TABLE ostravel_nota AS SELECT * FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 2801;
UPDATE ostravel_nota SET sequencial_nota_saida = 3280, nota_saida = 2929, situacao = 'I', id_nota_fiscal = NULL,
       id_propriedade_rural = 3280;
INSERT INTO velmo_mat.nota_saida SELECT * FROM ostravel_nota;

INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria)
SELECT nextval('velmo_ven.sq_item_saida_produto'), 3280, i.sequencial_produto, i.quantidade, i.peso, i.valor_unitario, 0,
       i.tipo_unidade_medida, i.codigo_situacao_tributaria
  FROM (SELECT i.*, row_number() OVER (ORDER BY i.id_item_saida_produto) AS n
          FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = 2801) i
 WHERE i.n <= 17;
UPDATE velmo_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total + COALESCE(n.valor_frete, 0)
  FROM (SELECT sum(round(i.quantidade * i.valor_unitario, 2)) AS total
          FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = 3280) s
 WHERE n.sequencial_nota_saida = 3280;

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
       data_vencimento, valor, codigo_indice)
SELECT 32800 + k, '2929-' || k, 0, 1, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + 30 * k * interval '1 day',
       125.50, 9601
  FROM generate_series(1, 4) k;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT 32800 + k, 3280, n.sequencial_pedido FROM generate_series(1, 4) k CROSS JOIN ostravel_nota n;

DROP TABLE ostravel_nota;
