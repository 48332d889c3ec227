-- Hand-made outgoing notes (ORIGEM 'M') for Gelmaro's form, copies of note 20801: 4240 of company 1
-- with 15 item lines, one of them under a tax situation whose ICMS group carries a text (two
-- sheets, the text as a row after the items), and 4241 with 3 items and a body observation.
CREATE TEMP TABLE demo_avg_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(0, 1) g WHERE n.sequencial_nota_saida = 20801;
UPDATE demo_avg_nota SET sequencial_nota_saida = 4240 + demo_g, nota_saida = 4240 + demo_g, serie = '424', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = 1, tipo_frete = 'C', valor_frete = 38.4,
       observacoes_corpo = CASE WHEN demo_g = 1 THEN 'Produto inspecionado pelo serviço de inspeção federal. Manter entre 0 e 4 graus.' END,
       observacoes_adicionais = NULL;
ALTER TABLE demo_avg_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_avg_nota;

INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT n.seq * 100 + g, n.seq, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g,
       i.codigo_unidade_medida, 1, 10, i.valor_unitario, 10 * i.valor_unitario, 12,
       CASE WHEN n.seq = 4240 AND g = 15 THEN '040' ELSE '000' END, 5101
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 CROSS JOIN (VALUES (4240, 15), (4241, 3)) n(seq, linhas)
 CROSS JOIN LATERAL generate_series(1, n.linhas) g;

-- The text of the exempt items of the demo products' group, for the note's category and region.
INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria,
       codigo_natureza_operacao, aliquota, reducao, observacao)
SELECT p.codigo_grupo_icms, n.sequencial_categoria_pedido, es.codigo_regiao_uf, '040', 5101, 0, 0,
       'Isento de ICMS conforme o regulamento do estado, item de carne bovina in natura.'
  FROM velmo_mat.nota_saida n
  JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  JOIN velmo_mat.estado es ON es.uf = c.uf
  JOIN velmo_mat.item_nota_servico ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida
  JOIN velmo_ven.produto p ON p.codigo_produto = ns.codigo_produto
 WHERE n.sequencial_nota_saida = 4240 AND ns.sequencial_item_nota_servico = 424015 AND p.codigo_grupo_icms IS NOT NULL
 LIMIT 1
ON CONFLICT DO NOTHING;
