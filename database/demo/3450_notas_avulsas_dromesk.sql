-- Hand-made outgoing notes (ORIGEM 'M') for the Dromesk firm's own stand-alone forms, copies of
-- company 4's note 20801: 3451 of company 2, 3452 of company 6, 3453 of company 9 and 3454 of
-- company 15 (each with a SIF, five titles, CIF freight), 3455 of company 1 with 21 one-line
-- items (over the one page, on one continuous sheet), 3456 of company 1 with 30 (two continuous
-- sheets), 3457 of company 4 and 3458 of company 5 (their plants' forms); 3459 of company 1 with 11
-- items for PalvintCP's form (two sheets).
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep, id_pais) VALUES
  (6, 'Frigorífico Nova Berlosa Ltda', 'FRIG', '67.891.234/0001-10', 'PR', '85812-000', 1),
  (9, 'Frigorífico Tamsoril Ltda', 'FRIG', '78.912.345/0001-09', 'PR', '85812-000', 1),
  (15, 'Frigorífico Campo Alto Ltda', 'FRIG', '89.123.456/0001-52', 'PR', '85812-000', 1)
ON CONFLICT DO NOTHING;
UPDATE velmo_fis.empresa SET sif = CASE codigo_empresa WHEN 1 THEN '3451' WHEN 2 THEN '3452' WHEN 6 THEN '3456'
                                                      WHEN 9 THEN '3459' WHEN 15 THEN '3415' ELSE '3450' END
 WHERE codigo_empresa IN (1, 2, 4, 5, 6, 9, 15) AND sif IS NULL;

CREATE TEMP TABLE demo_avd_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(1, 9) g WHERE n.sequencial_nota_saida = 20801;
-- Numbers of a series of their own, below the companies' last ones: billing numbers on as before.
UPDATE demo_avd_nota SET sequencial_nota_saida = 3450 + demo_g, nota_saida = 450 + demo_g, serie = '345', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G',
       codigo_empresa = CASE demo_g WHEN 1 THEN 2 WHEN 2 THEN 6 WHEN 3 THEN 9 WHEN 4 THEN 15 WHEN 7 THEN 4 WHEN 8 THEN 5 ELSE 1 END,
       tipo_frete = 'C', valor_frete = 45.8,
       observacoes_corpo = CASE WHEN demo_g <= 4 THEN 'Produto inspecionado pelo serviço de inspeção federal.' END,
       observacoes_adicionais = 'Entregar na doca 3 do centro de distribuição.';
ALTER TABLE demo_avd_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_avd_nota;

-- The items of 20801 on every note; 3455, 3456 and 3459 take 21, 30 and 11 lines of its first product.
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT 345000 + n * 100 + i.r, 3450 + n, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao),
       i.codigo_unidade_medida, i.quantidade, i.peso, i.valor_unitario, i.peso * i.valor_unitario, 12, '000', 5101
  FROM (SELECT s.*, row_number() OVER (ORDER BY s.id_item_saida_produto) AS r
          FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto,
       generate_series(1, 8) n
 WHERE n NOT IN (5, 6);
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT 345000 + n * 100 + g, 3450 + n, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g,
       i.codigo_unidade_medida, 1, 10, i.valor_unitario, 10 * i.valor_unitario, 12, '000', 5101
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto,
       generate_series(5, 9) n, generate_series(1, 30) g
 WHERE n IN (5, 6, 9) AND g <= CASE n WHEN 5 THEN 21 WHEN 6 THEN 30 ELSE 11 END;

INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)
SELECT 345000 + n, 3450 + n, 1, 1, 5101, 378, 12, 45.36, 'ICMS NORMAL' FROM generate_series(1, 9) n;

-- Five titles on each of the first four notes, one on the others; their keys from the titles' sequence.
WITH titulos AS (
  INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
         data_vencimento, valor)
  SELECT nextval('velmo_fin.sq_titulo_receber'), '345' || n || '-' || t, 0,
         CASE n WHEN 1 THEN 2 WHEN 2 THEN 6 WHEN 3 THEN 9 WHEN 4 THEN 15 WHEN 7 THEN 4 WHEN 8 THEN 5 ELSE 1 END,
         DATE '2027-01-15' + 30 * t, 63
    FROM generate_series(1, 9) n, generate_series(1, 5) t WHERE n <= 4 OR t = 1
  RETURNING sequencial_titulo_receber, numero_titulo)
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 3450 + CAST(substr(numero_titulo, 4, 1) AS integer) FROM titulos;
