-- Stand-alone notes for the Palvint forms, copies of company 4's note 20801: 3551 of company 1
-- with 12 product lines and a freight line of another kind (13 item lines, two sheets), 3552 of
-- company 6 with 36 (Palvint Quimica's form, three sheets) and a title.
CREATE TEMP TABLE demo_apv_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(1, 2) g WHERE n.sequencial_nota_saida = 20801;
UPDATE demo_apv_nota SET sequencial_nota_saida = 3550 + demo_g, nota_saida = 550 + demo_g, serie = '355', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = CASE demo_g WHEN 1 THEN 1 ELSE 6 END,
       tipo_frete = 'C', valor_frete = 45.8,
       observacoes_corpo = 'Produto inspecionado pelo serviço de inspeção federal.',
       observacoes_adicionais = 'Entregar na doca 3 do centro de distribuição.';
ALTER TABLE demo_apv_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_apv_nota;

INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao, tipo)
SELECT 355000 + n * 100 + g, 3550 + n, p.codigo_produto,
       CASE WHEN n = 1 AND g = 13 THEN 'Frete da entrega refrigerada' ELSE COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g END,
       i.codigo_unidade_medida, 1, 10, i.valor_unitario, 10 * i.valor_unitario, 12, '000', 5101,
       CASE WHEN n = 1 AND g = 13 THEN 'S' ELSE 'P' END
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto,
       generate_series(1, 2) n, generate_series(1, 36) g
 WHERE g <= CASE n WHEN 1 THEN 13 ELSE 36 END;

INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)
SELECT 355000 + n, 3550 + n, 1, 1, 5101, 378, 12, 45.36, 'ICMS NORMAL' FROM generate_series(1, 2) n;

WITH titulos AS (
  INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
         data_vencimento, valor)
  SELECT nextval('velmo_fin.sq_titulo_receber'), '355' || n || '-1', 0, CASE n WHEN 1 THEN 1 ELSE 6 END, DATE '2027-01-15', 63
    FROM generate_series(1, 2) n
  RETURNING sequencial_titulo_receber, numero_titulo)
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 3550 + CAST(substr(numero_titulo, 4, 1) AS integer) FROM titulos;
