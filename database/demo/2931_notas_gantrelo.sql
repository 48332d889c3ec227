-- The numbered one-page forms (Gantrelo, Pelvorn, Fimbrel): company 1's form numbering in the
-- note-number table, at 2940 (the company has no note between 2000 and 2999, so a form it prints
-- takes a number nobody holds), a customer of the free-trade zone, and three notes copied from the
-- Palvint demo's note 2801 onto its load of 40 days back, already printed under numbers below the
-- form's, so they reprint and neither the numbering nor the lists move:
-- 2941 (number 2921): five titles, of which the forms print four;
-- 2942 (number 2922): the SUFRAMA customer, with its registration line and no ICMS rates;
-- 2943 (number 2923): 21 body lines, refused with "A nota possui mais itens que o permitido!".
INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 2940) ON CONFLICT DO NOTHING;

INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, gera_doc_sem_validade_fiscal,
                                        obriga_conferencia_pesagem, serie, especie, valida_suframa)
VALUES (2941, 'Venda Zona Franca', 0, 0, 0, '1', 'NF', 1)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, uf) VALUES
  (2941, 2941, 'SUPERMERCADO RIO NEGRO', 'AVENIDA EDUARDO RIBEIRO', '520', 'CENTRO', 'AM');
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, uf, tipo_pessoa, cgc,
                               inscricao_estadual, suframa, data_validade_suframa) VALUES
  (2941, 2941, 'SUPERMERCADO RIO NEGRO LTDA', 'AVENIDA EDUARDO RIBEIRO', '520', 'CENTRO', 'AM', 'J', '33444555000181',
   '041234567', '200123456', DATE '2030-12-31');

CREATE TEMP TABLE gantrelo_nota AS
SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n CROSS JOIN generate_series(1, 3) g WHERE n.sequencial_nota_saida = 2801;
UPDATE gantrelo_nota SET sequencial_nota_saida = 2940 + demo_g, nota_saida = 2920 + demo_g, situacao = 'I', id_nota_fiscal = NULL;
UPDATE gantrelo_nota SET codigo_cliente = 2941, sequencial_categoria_pedido = 2941, sequencial_pedido = 2803 WHERE demo_g = 2;
ALTER TABLE gantrelo_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM gantrelo_nota;

-- 6, 3 and 21 rows of note 2801's items.
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria)
SELECT nextval('velmo_ven.sq_item_saida_produto'), x.nota, i.sequencial_produto, i.quantidade, i.peso, i.valor_unitario, 0,
       i.tipo_unidade_medida, i.codigo_situacao_tributaria
  FROM (VALUES (2941, 6), (2942, 3), (2943, 21)) AS x (nota, linhas)
  JOIN LATERAL (SELECT i.*, row_number() OVER (ORDER BY i.id_item_saida_produto) AS n
                  FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = 2801) i ON i.n <= x.linhas;
UPDATE velmo_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT i.sequencial_nota_saida, sum(round(i.quantidade * i.valor_unitario, 2)) AS total
          FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida BETWEEN 2941 AND 2943
         GROUP BY i.sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;

-- Five titles of 2941, a month apart.
WITH titulos AS (
  INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
         data_vencimento, valor)
  SELECT nextval('velmo_fin.sq_titulo_receber'), '2921-' || t, 0, 1, DATE '2027-01-15' + 30 * t, 250
    FROM generate_series(1, 5) t ORDER BY t
  RETURNING sequencial_titulo_receber)
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT sequencial_titulo_receber, 2941, 2801 FROM titulos;

DROP TABLE gantrelo_nota;
