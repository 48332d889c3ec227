-- Hand-made outgoing notes (ORIGEM 'M') for the Sorvents Tulvesa and Dastrova stand-alone forms,
-- copies of note 20801: 3860 for Sorvents Tulvesa (40 item lines, two sheets with the carried
-- total, three instalments, the amount in words), 3861 for Dastrova and 3862 for Dastrova Novo
-- (15 item lines each, two sheets; the first instalment on its line). While "controla_formulario"
-- is not 0 they print under their own numbers; at 0 the Dastrova ones under company 1's next.
CREATE TEMP TABLE demo_avs_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(0, 2) g WHERE n.sequencial_nota_saida = 20801;
UPDATE demo_avs_nota SET sequencial_nota_saida = 3860 + demo_g, nota_saida = 860 + demo_g, serie = '386', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = 1, tipo_frete = 'F', valor_frete = 45.8,
       observacoes_corpo = 'Produto inspecionado pelo serviço de inspeção federal. Manter refrigerado entre 0 e 4 graus.',
       observacoes_adicionais = 'Entregar na doca 3 do centro de distribuição, das 6 às 14 horas.';
ALTER TABLE demo_avs_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_avs_nota;

INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, aliquota_ipi, valor_ipi,
       codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT n.seq * 100 + g, n.seq, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g,
       i.codigo_unidade_medida, 1, 10, i.valor_unitario, 10 * i.valor_unitario, 12, 5, 0.5 * i.valor_unitario, '000', 5101
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 CROSS JOIN (VALUES (3860, 40), (3861, 15), (3862, 15)) n(seq, linhas)
 CROSS JOIN LATERAL generate_series(1, n.linhas) g;

-- Three titles on 3860, one on each Dastrova note; their keys from the titles' sequence.
WITH titulos AS (
  INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
         data_vencimento, valor)
  SELECT nextval('velmo_fin.sq_titulo_receber'), n || '-' || t, 0, 1, DATE '2027-01-15' + 30 * t, 250.5
    FROM generate_series(860, 862) n, generate_series(1, 3) t WHERE n = 860 OR t = 1
  RETURNING sequencial_titulo_receber, numero_titulo)
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, 3000 + CAST(split_part(numero_titulo, '-', 1) AS integer) FROM titulos;
