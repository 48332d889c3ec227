-- Hand-made outgoing notes (ORIGEM 'M') to print on the stand-alone forms: 28231 of company 4
-- (six titles, one numbered without "-", CIF freight), 28232 of company 5 (no SIF, freight paid by
-- the customer), 28233 of company 1 to a customer abroad. Copies of company 4's note 20801.
UPDATE velmo_fis.empresa SET sif = '2820' WHERE codigo_empresa = 4 AND sif IS NULL;

INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, uf, telefone)
VALUES (2821, 2821, 'Importadora del Plata SA', 'Calle 9', '1', 'Puerto', 'EX', '+54 11 4000-0000');
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, uf, tipo_pessoa)
VALUES (2821, 2821, 'Importadora del Plata SA', 'Calle 9', '1', 'Puerto', 'EX', 'E');

CREATE TEMP TABLE demo_avu_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(1, 3) g WHERE n.sequencial_nota_saida = 20801;
-- Numbers of a series of their own, below the companies' last ones: billing numbers on as before.
UPDATE demo_avu_nota SET sequencial_nota_saida = 28230 + demo_g, nota_saida = 430 + demo_g, serie = '282', id_nota_fiscal = NULL,
       origem = 'M', situacao = 'G', codigo_empresa = CASE demo_g WHEN 1 THEN 4 WHEN 2 THEN 5 ELSE 1 END,
       codigo_cliente = CASE WHEN demo_g = 3 THEN 2821 ELSE codigo_cliente END,
       tipo_frete = CASE WHEN demo_g = 2 THEN 'F' ELSE 'C' END, valor_frete = CASE WHEN demo_g = 3 THEN 0 ELSE 45.8 END,
       observacoes_adicionais = CASE WHEN demo_g = 1 THEN 'Entregar na doca 3 do centro de distribuição.' END;
ALTER TABLE demo_avu_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_avu_nota;

INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT 2823000 + n * 10 + i.r, 28230 + n, p.codigo_produto, COALESCE(p.descricao_faturamento, p.descricao),
       i.codigo_unidade_medida, i.quantidade, i.peso, i.valor_unitario, i.peso * i.valor_unitario, 12, '000', 5101
  FROM (SELECT s.*, row_number() OVER (ORDER BY s.id_item_saida_produto) AS r
          FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801) i
  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto,
       generate_series(1, 3) n;

INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)
SELECT 2823000 + n, 28230 + n, 1, 1, 5101, 378, 12, 45.36, 'ICMS NORMAL' FROM generate_series(1, 3) n;

-- Six titles on 28231 (the last numbered without "-"), one on each of the others; their keys
-- from the titles' sequence.
WITH titulos AS (
  INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
         data_vencimento, valor)
  SELECT nextval('velmo_fin.sq_titulo_receber'), CASE WHEN n = 1 AND t = 6 THEN '28231' ELSE '28230' || n || '-' || t END, 0,
         CASE n WHEN 1 THEN 4 WHEN 2 THEN 5 ELSE 1 END, DATE '2027-01-15' + 30 * t, 63
    FROM generate_series(1, 3) n, generate_series(1, 6) t WHERE n = 1 OR t = 1
  RETURNING sequencial_titulo_receber, numero_titulo)
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT sequencial_titulo_receber, CASE WHEN numero_titulo LIKE '282302%' THEN 28232 WHEN numero_titulo LIKE '282303%' THEN 28233
                                       ELSE 28231 END
  FROM titulos;
