-- The Quimica plant of the Palvint forms (company 6, a branch of company 1 that only prints: not one
-- of the session's companies) with two notes, and a service note for the PalvintCP form. All three
-- copy the Palvint demo's note 2801 onto its load 2801 of 40 days back, already printed, so they
-- reprint and no list of recent notes or loads moves:
-- 2931 (company 6, number 931): a customer in the country, 16 rows over two sheets, three titles
--      whose due dates all print;
-- 2932 (company 6, number 932): the customer abroad, its contract and order note;
-- 2933 (company 1, number 3814, below the company's billed numbers): species "NS" of category 99,
--      which prints the plant's new registration and address instead of the guideline rows.
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep, id_pais, codigo_cidade, endereco,
                               numero, bairro, inscricao_estadual)
SELECT 6, 'Vale do Iguaçu Química Ltda', 'OUTR', '12.345.678/0006-08', e.uf, e.cep, e.id_pais, e.codigo_cidade, e.endereco,
       e.numero, e.bairro, e.inscricao_estadual
  FROM velmo_fis.empresa e WHERE e.codigo_empresa = 1
ON CONFLICT DO NOTHING;

-- Its sales parameters as company 1's, the series the form checks included.
CREATE TEMP TABLE quimica_parametros AS SELECT * FROM velmo_ven.parametros WHERE codigo_empresa = 1;
UPDATE quimica_parametros SET codigo_empresa = 6;
INSERT INTO velmo_ven.parametros SELECT * FROM quimica_parametros ON CONFLICT DO NOTHING;

INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, gera_doc_sem_validade_fiscal,
                                        obriga_conferencia_pesagem, serie, especie)
VALUES (99, 'Nota de Serviço', 0, 0, 0, '1', 'NS')
ON CONFLICT DO NOTHING;

CREATE TEMP TABLE quimica_nota AS
SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n CROSS JOIN generate_series(1, 3) g WHERE n.sequencial_nota_saida = 2801;
UPDATE quimica_nota SET sequencial_nota_saida = 2930 + demo_g, nota_saida = CASE demo_g WHEN 3 THEN 3814 ELSE 930 + demo_g END,
       codigo_empresa = CASE demo_g WHEN 3 THEN 1 ELSE 6 END, situacao = 'I', id_nota_fiscal = NULL;
UPDATE quimica_nota SET codigo_cliente = 2801, sequencial_pedido = 2802 WHERE demo_g = 2;
UPDATE quimica_nota SET especie = 'NS', sequencial_categoria_pedido = 99, sequencial_pedido = 2803 WHERE demo_g = 3;
ALTER TABLE quimica_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM quimica_nota;

-- 16 rows, 5 rows and 4 rows of note 2801's items.
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria)
SELECT nextval('velmo_ven.sq_item_saida_produto'), x.nota, i.sequencial_produto, i.quantidade, i.peso, i.valor_unitario, 0,
       i.tipo_unidade_medida, i.codigo_situacao_tributaria
  FROM (VALUES (2931, 16), (2932, 5), (2933, 4)) AS x (nota, linhas)
  JOIN LATERAL (SELECT i.*, row_number() OVER (ORDER BY i.id_item_saida_produto) AS n
                  FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = 2801) i ON i.n <= x.linhas;
UPDATE velmo_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT i.sequencial_nota_saida, sum(round(i.quantidade * i.valor_unitario, 2)) AS total
          FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida BETWEEN 2931 AND 2933
         GROUP BY i.sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;

-- Three titles of 2931; the second falls due first, so every due date prints.
WITH titulos AS (
  INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
         data_vencimento, valor)
  SELECT nextval('velmo_fin.sq_titulo_receber'), '931-' || t, 0, 6, d, 100
    FROM (VALUES (1, DATE '2027-02-15'), (2, DATE '2027-01-15'), (3, DATE '2027-03-15')) v (t, d) ORDER BY t
  RETURNING sequencial_titulo_receber)
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 2931 FROM titulos;

DROP TABLE quimica_parametros, quimica_nota;
