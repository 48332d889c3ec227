-- Hand-made outgoing notes (ORIGEM 'M') for the Gantrelo, Pelvorn and Fimbrel one-page forms,
-- copies of note 20801: 3840 with 4 items, five titles and CIF freight, 3841 with 21 items (refused),
-- 3842 without carrier, and 3843 of company 3 (Yorvel's form, a product and a service).
CREATE TEMP TABLE demo_avg_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(0, 3) g WHERE n.sequencial_nota_saida = 20801;
-- Numbers of a series of their own, below the companies' last ones: billing numbers on as before.
UPDATE demo_avg_nota SET sequencial_nota_saida = 3840 + demo_g, nota_saida = 840 + demo_g, serie = '384', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = CASE demo_g WHEN 3 THEN 3 ELSE 1 END,
       tipo_frete = CASE demo_g WHEN 0 THEN 'C' ELSE 'F' END, valor_frete = 45.8,
       sequencial_transportadora = CASE demo_g WHEN 2 THEN NULL ELSE sequencial_transportadora END,
       observacoes_corpo = 'Produto inspecionado pelo serviço de inspeção federal.',
       observacoes_adicionais = 'Entregar na doca 3 do centro de distribuição.';
ALTER TABLE demo_avg_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_avg_nota;

-- 3841's 21 item lines and the body observation make 22 body lines.
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao,
       tipo)
SELECT 384000 + 100 * n.n + g, 3840 + n.n, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g,
       i.codigo_unidade_medida, 1, 10, i.valor_unitario, 10 * i.valor_unitario, 12, '000', 5101, 'P'
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto,
       (VALUES (0, 4), (1, 21), (2, 3), (3, 1)) n(n, itens), generate_series(1, 21) g
 WHERE g <= n.itens;
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, unidade, quantidade,
       valor_unitario, valor_total, irrf, iss, codigo_natureza_operacao, tipo)
VALUES (384351, 3843, 'Desossa e embalagem a vácuo', 'UN', 1, 301, 301, 1.5, 5, 5933, 'S');

INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)
SELECT 384000 + n, 3840 + n, 1, 1, 5101, 378, 12, 45.36, 'ICMS NORMAL' FROM generate_series(0, 3) n;

WITH titulos AS (
  INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
         data_vencimento, valor)
  SELECT nextval('velmo_fin.sq_titulo_receber'), '3840-' || t, 0, 1, DATE '2027-01-15' + 30 * t, 120
    FROM generate_series(1, 5) t
  RETURNING sequencial_titulo_receber)
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 3840 FROM titulos;
