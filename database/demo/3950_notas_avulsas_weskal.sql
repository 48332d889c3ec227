-- Hand-made outgoing notes (ORIGEM 'M') for Weskal's form, copies of note 20801: 3950 of company 1
-- with 27 item lines (three sheets: 14, 13, then the brought-forward line) and the additional
-- observations, 3951 of company 6 with 3 items, a body observation and its ICMS base line.
CREATE TEMP TABLE demo_avw_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(0, 1) g WHERE n.sequencial_nota_saida = 20801;
UPDATE demo_avw_nota SET sequencial_nota_saida = 3950 + demo_g, nota_saida = 950 + demo_g, serie = '395', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = CASE demo_g WHEN 1 THEN 6 ELSE 1 END, tipo_frete = 'F', valor_frete = 45.8,
       observacoes_corpo = CASE WHEN demo_g = 1 THEN 'Produto inspecionado pelo serviço de inspeção federal.' END,
       observacoes_adicionais = CASE WHEN demo_g = 0 THEN 'Entregar na doca 3 do centro de distribuição, das 6 às 14 horas.' END;
ALTER TABLE demo_avw_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_avw_nota;

INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT n.seq * 100 + g, n.seq, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g,
       i.codigo_unidade_medida, 1, 10, i.valor_unitario, 10 * i.valor_unitario, 12, '000', 5101
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 CROSS JOIN (VALUES (3950, 27), (3951, 3)) n(seq, linhas)
 CROSS JOIN LATERAL generate_series(1, n.linhas) g;

INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)
SELECT 395000 + n, 3950 + n, 1, 1, 5101, 378, 12, 45.36, 'ICMS NORMAL' FROM generate_series(0, 1) n;

INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 950) ON CONFLICT DO NOTHING;
