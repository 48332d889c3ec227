-- A hand-made outgoing note (ORIGEM 'M') for Coprenta's raw text file, a copy of note 20801:
-- 3980 with 14 items, a promotional and a special discount, and three titles of which two share
-- their due date and value (one row), so it takes two pages with the carried total.
CREATE TEMP TABLE demo_cop_nota ON COMMIT DROP AS
  SELECT n.* FROM velmo_mat.nota_saida n WHERE n.sequencial_nota_saida = 20801;
UPDATE demo_cop_nota SET sequencial_nota_saida = 3980, nota_saida = 980, serie = '398', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = 1, valor_total = 1629.60,
       observacoes_corpo = 'Produto inspecionado pelo serviço de inspeção federal. Entregar na doca 3.';
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_cop_nota;

INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao,
       tipo)
SELECT 398000 + g, 3980, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g,
       i.codigo_unidade_medida, 10, 10, 12, 120, 12, '000', 5101, 'P'
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto,
       generate_series(1, 14) g;

INSERT INTO velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (39801, 3980, 'PR', 2.5, -42.00), (39802, 3980, 'ES', 0.5, -8.40);

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
       data_vencimento, valor, sequencial_nota_saida)
SELECT nextval('velmo_fin.sq_titulo_receber'), '3980-' || t, 0, 1, DATE '2027-01-15' + CASE WHEN t = 3 THEN 30 ELSE 0 END,
       CASE WHEN t = 3 THEN 834.00 ELSE 417.00 END, 3980
  FROM generate_series(1, 3) t;
