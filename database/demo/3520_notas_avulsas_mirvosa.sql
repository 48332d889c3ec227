-- Hand-made outgoing notes (ORIGEM 'M') for Mirvosa's stand-alone form, copies of note 20801:
-- 3520 with 18 one-line items of its first product (two sheets, the total carried) and 3521 with
-- its own items, a body observation of two lines and the additional observations.
CREATE TEMP TABLE demo_avm_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(0, 1) g WHERE n.sequencial_nota_saida = 20801;
-- Numbers of a series of their own, below the companies' last ones: billing numbers on as before.
UPDATE demo_avm_nota SET sequencial_nota_saida = 3520 + demo_g, nota_saida = 520 + demo_g, serie = '352', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = 1, tipo_frete = 'F', valor_frete = 45.8,
       observacoes_corpo = CASE WHEN demo_g = 1 THEN 'Produto inspecionado pelo serviço de inspeção federal.' || chr(13) || chr(10)
                                                     || 'Manter refrigerado entre 0 e 4 graus.' END,
       observacoes_adicionais = 'Entregar na doca 3 do centro de distribuição.';
ALTER TABLE demo_avm_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_avm_nota;

INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT 352100 + i.r, 3521, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao),
       i.codigo_unidade_medida, i.quantidade, i.peso, i.valor_unitario, i.peso * i.valor_unitario, 12, '000', 5101
  FROM (SELECT s.*, row_number() OVER (ORDER BY s.id_item_saida_produto) AS r
          FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto;
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT 352000 + g, 3520, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g,
       i.codigo_unidade_medida, 1, 10, i.valor_unitario, 10 * i.valor_unitario, 12, '000', 5101
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto,
       generate_series(1, 18) g;

INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)
SELECT 352000 + n, 3520 + n, 1, 1, 5101, 378, 12, 45.36, 'ICMS NORMAL' FROM generate_series(0, 1) n;
