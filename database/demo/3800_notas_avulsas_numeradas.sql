-- Hand-made outgoing notes (ORIGEM 'M') for the numbered stand-alone forms, copies of note 20801,
-- each with one more item line than its form's first sheet holds (two sheets, the total carried):
-- 3801 for Haldrune (15 lines, addressed to its customer), 3802 for Nurvesta (15 lines, a body
-- observation and the additional observations) and 3803 for Nurvesta Norte (12 lines). While
-- "controla_formulario" is not 0 they print under their own numbers; at 0 under company 1's next.
CREATE TEMP TABLE demo_avn_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(1, 3) g WHERE n.sequencial_nota_saida = 20801;
UPDATE demo_avn_nota SET sequencial_nota_saida = 3800 + demo_g, nota_saida = 800 + demo_g, serie = '380', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = 1, tipo_frete = 'F', valor_frete = 45.8,
       observacoes_corpo = CASE WHEN demo_g = 2 THEN 'Produto inspecionado pelo serviço de inspeção federal. '
                                                     || 'Manter refrigerado entre 0 e 4 graus durante o transporte e a armazenagem.' END,
       observacoes_adicionais = 'Entregar na doca 3 do centro de distribuição, das 6 às 14 horas.';
ALTER TABLE demo_avn_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_avn_nota;

INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT n.seq * 100 + g, n.seq, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g,
       i.codigo_unidade_medida, 1, 10, i.valor_unitario, 10 * i.valor_unitario, 12, '000', 5101
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 CROSS JOIN (VALUES (3801, 15), (3802, 15), (3803, 12)) n(seq, linhas)
 CROSS JOIN LATERAL generate_series(1, n.linhas) g;
