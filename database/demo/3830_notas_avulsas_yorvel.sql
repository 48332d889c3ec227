-- Hand-made outgoing notes (ORIGEM 'M') for Yorvel's stand-alone form, copies of note 20801:
-- 3830 with 12 product lines and 3 services with income tax withheld (two sheets, both blocks
-- carried), 3831 with 2 products, a short service and one whose text takes three lines.
CREATE TEMP TABLE demo_avy_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(0, 1) g WHERE n.sequencial_nota_saida = 20801;
-- Numbers of a series of their own, below the companies' last ones: billing numbers on as before.
UPDATE demo_avy_nota SET sequencial_nota_saida = 3830 + demo_g, nota_saida = 830 + demo_g, serie = '383', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = 1, tipo_frete = 'F', valor_frete = 45.8,
       observacoes_corpo = 'Produto inspecionado pelo serviço de inspeção federal.',
       observacoes_adicionais = 'Entregar na doca 3 do centro de distribuição.';
ALTER TABLE demo_avy_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_avy_nota;

INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao,
       tipo)
SELECT 383000 + 100 * n.n + g, 3830 + n.n, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao) || ' LOTE ' || g,
       i.codigo_unidade_medida, 1, 10, i.valor_unitario, 10 * i.valor_unitario, 12, '000', 5101, 'P'
  FROM (SELECT s.* FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801
         ORDER BY s.id_item_saida_produto LIMIT 1) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto,
       (VALUES (0, 12), (1, 2)) n(n, itens), generate_series(1, 12) g
 WHERE g <= n.itens;
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, unidade, quantidade,
       valor_unitario, valor_total, irrf, iss, codigo_natureza_operacao, tipo) VALUES
  (383051, 3830, 'Desossa e embalagem a vácuo', 'UN', 1, 301, 301, 1.5, 5, 5933, 'S'),
  (383052, 3830, 'Armazenagem refrigerada', 'UN', 1, 302, 302, 1.5, 5, 5933, 'S'),
  (383053, 3830, 'Classificação de carcaças', 'UN', 1, 303, 303, 1.5, 5, 5933, 'S'),
  (383151, 3831, 'Transporte interno', 'UN', 1, 150, 150, 0, 2, 5933, 'S'),
  (383152, 3831, 'Serviço de desossa, porcionamento, embalagem a vácuo em filme de alta barreira, etiquetagem com rastreabilidade '
                 || 'individual por peça, paletização e armazenagem refrigerada até a expedição', 'UN', 1, 900, 900, 10, 3, 5933, 'S');

INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)
SELECT 383000 + n, 3830 + n, 1, 1, 5101, 378, 12, 45.36, 'ICMS NORMAL' FROM generate_series(0, 1) n UNION ALL
SELECT 383010 + n, 3830 + n, 11, 1, 5933, 900, 5, 45.30, 'ISS' FROM generate_series(0, 1) n;
