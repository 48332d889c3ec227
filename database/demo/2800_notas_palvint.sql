-- The Palvint forms' demo: the printer ports of the billing types, a guideline price table, a
-- customer abroad, and three notes of company 1 to print on the Palvint form (keys 2801 to 2803,
-- numbers 3811 to 3813, below the company's billed ones so its numbering stays; printed already,
-- so they reprint): one of 28 rows over three sheets with products priced below the guideline
-- table, one of a customer abroad with its contract, order note and exchange quotation, and a
-- short one.
INSERT INTO velmo_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) VALUES
  (3, 'Venda', 'LPT1'), (4, 'Nota de serviço', 'LPT1'), (5, 'Nota de ajuste', 'LPT1')
ON CONFLICT (id_tipo_faturamento) DO NOTHING;

INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao, codigo_empresa) VALUES (2800, 'Pauta fiscal', 1)
ON CONFLICT DO NOTHING;
UPDATE velmo.config_velmo SET tabela_pauta = COALESCE(tabela_pauta, 2800);
INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)
SELECT 2800, p.sequencial_produto, 99.9 FROM velmo_ven.produto p
ON CONFLICT DO NOTHING;

INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, uf) VALUES
  (2801, 2801, 'IMPORTADORA RIO DE LA PLATA', 'CALLE FLORIDA', '100', 'CENTRO', 'EX');
-- Its registration is a well-formed number the forms never print (the note query blanks it abroad).
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, uf, tipo_pessoa, cgc) VALUES
  (2801, 2801, 'IMPORTADORA RIO DE LA PLATA SA', 'CALLE FLORIDA', '100', 'CENTRO', 'EX', 'E', '11444777000161');

-- The notes copy a billed note of company 1 with its order and items.
CREATE TEMP TABLE palvint_origem AS
SELECT n.sequencial_nota_saida, n.sequencial_pedido FROM velmo_mat.nota_saida n
 WHERE n.codigo_empresa = 1 AND n.situacao IN ('G', 'I')
   AND EXISTS (SELECT 1 FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = n.sequencial_nota_saida)
 ORDER BY n.sequencial_nota_saida LIMIT 1;

-- On a load of their own, weeks ago, so the screens' lists of recent loads stay as they were.
CREATE TEMP TABLE palvint_romaneio AS
SELECT r.* FROM velmo_ven.romaneio r JOIN velmo_mat.nota_saida n ON n.sequencial_romaneio = r.sequencial_romaneio
 WHERE n.sequencial_nota_saida = (SELECT sequencial_nota_saida FROM palvint_origem);
UPDATE palvint_romaneio SET sequencial_romaneio = 2801, data = data - interval '40 days',
       data_saida = data_saida - interval '40 days';
INSERT INTO velmo_ven.romaneio SELECT * FROM palvint_romaneio;

CREATE TEMP TABLE palvint_pedido AS
SELECT p.* FROM velmo_ven.pedido p CROSS JOIN generate_series(1, 3) k
 WHERE p.sequencial_pedido = (SELECT sequencial_pedido FROM palvint_origem);
UPDATE palvint_pedido SET sequencial_pedido = 2800 + r.n, numero_pedido = 2800 + r.n, sequencial_romaneio = 2801
  FROM (SELECT ctid AS c, row_number() OVER () AS n FROM palvint_pedido) r WHERE palvint_pedido.ctid = r.c;
UPDATE palvint_pedido SET codigo_cliente = 2801, id_contrato = 20260042,
       observacao_nota = 'EMBARQUE NO PORTO DE PARANAGUA, CONTAINER REFRIGERADO A MENOS DEZOITO GRAUS, '
                         || 'DOCUMENTOS ORIGINAIS ENVIADOS AO IMPORTADOR POR COURIER'
 WHERE sequencial_pedido = 2802;
UPDATE palvint_pedido SET observacao_corpo_nota = 'ENTREGA NA DOCA 3 ATE AS 14 HORAS' WHERE sequencial_pedido = 2801;
INSERT INTO velmo_ven.pedido SELECT * FROM palvint_pedido;

CREATE TEMP TABLE palvint_nota AS
SELECT n.* FROM velmo_mat.nota_saida n CROSS JOIN generate_series(1, 3) k
 WHERE n.sequencial_nota_saida = (SELECT sequencial_nota_saida FROM palvint_origem);
UPDATE palvint_nota SET sequencial_nota_saida = 2800 + r.n, nota_saida = 3810 + r.n, sequencial_pedido = 2800 + r.n,
       sequencial_romaneio = 2801, data_emissao = data_emissao - interval '40 days', data_saida = data_saida - interval '40 days',
       situacao = 'I', id_nota_fiscal = NULL
  FROM (SELECT ctid AS c, row_number() OVER () AS n FROM palvint_nota) r WHERE palvint_nota.ctid = r.c;
UPDATE palvint_nota SET codigo_cliente = 2801 WHERE sequencial_nota_saida = 2802;
INSERT INTO velmo_mat.nota_saida SELECT * FROM palvint_nota;

-- 28 rows, 6 rows and 5 rows: the origin's items over and over.
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria)
SELECT nextval('velmo_ven.sq_item_saida_produto'), x.nota, i.sequencial_produto, i.quantidade, i.peso + g, i.valor_unitario,
       0, i.tipo_unidade_medida, i.codigo_situacao_tributaria
  FROM (VALUES (2801, 28), (2802, 6), (2803, 5)) AS x (nota, linhas)
 CROSS JOIN generate_series(1, 28) g
  JOIN LATERAL (SELECT i.*, row_number() OVER (ORDER BY i.id_item_saida_produto) AS n, count(*) OVER () AS total
                  FROM velmo_ven.item_saida_produto i
                 WHERE i.sequencial_nota_saida = (SELECT sequencial_nota_saida FROM palvint_origem)) i
    ON i.n = (g - 1) % i.total + 1
 WHERE g <= x.linhas;
UPDATE velmo_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT i.sequencial_nota_saida, sum(round(i.quantidade * i.valor_unitario, 2)) AS total
          FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida BETWEEN 2801 AND 2803
         GROUP BY i.sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;

-- The export note's quotation: its order's container under an invoice of a sales order in dollars.
INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (2801, 'DOLAR') ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.ordem_venda (id_ordem_venda, descricao, codigo_moeda) VALUES (2801, 'OV EXPORTACAO', 2801);
INSERT INTO velmo_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (2801, 'INV-2026-001', 2801);
INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container, id_invoice, valor_taxa_cambio)
VALUES (2801, 2802, 'MSKU1234567', 2801, 5.4321);
INSERT INTO velmo_ven.container_produto (id_container_produto, id_container, sequencial_produto)
SELECT 2801, 2801, min(i.sequencial_produto) FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = 2802;

DROP TABLE palvint_origem, palvint_romaneio, palvint_pedido, palvint_nota;
