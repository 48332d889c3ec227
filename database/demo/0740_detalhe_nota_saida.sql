-- Demo data of the outgoing-note detail: the last note of the printed load 13 with items carries
-- three weighed boxes on its first item, two discounts, its ICMS and IPI rows and a title.
CREATE TEMP TABLE demo_nota_detalhe ON COMMIT DROP AS
SELECT n.sequencial_nota_saida AS nota, n.sequencial_pedido AS pedido, n.nota_saida, n.codigo_cliente, n.codigo_empresa, n.data_emissao,
       (SELECT min(i.id_item_saida_produto) FROM velmo_ven.item_saida_produto i
         WHERE i.sequencial_nota_saida = n.sequencial_nota_saida) AS item
  FROM velmo_mat.nota_saida n
 WHERE n.sequencial_romaneio = 13
   AND EXISTS (SELECT 1 FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = n.sequencial_nota_saida)
 ORDER BY n.sequencial_nota_saida DESC LIMIT 1;

INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso,
       numero_caixa, data_producao)
SELECT nextval('velmo_ven.sq_item_saida_produto_lote'), d.item, 7400 + k.n, k.peso, 7400 + k.n, d.data_emissao - interval '1 day'
  FROM demo_nota_detalhe d CROSS JOIN (VALUES (1, 18.250), (2, 17.900), (3, 18.400)) AS k (n, peso);

INSERT INTO velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor)
SELECT nextval('velmo_mat.sq_nota_saida_desconto'), d.nota, k.tipo, k.valor
  FROM demo_nota_detalhe d CROSS JOIN (VALUES ('CO', 2.50), ('TR', 1.00)) AS k (tipo, valor);

INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
SELECT 7400 + k.n, d.nota, k.imposto, 1, 5101, k.base, k.aliquota, k.valor
  FROM demo_nota_detalhe d CROSS JOIN (VALUES (1, 1, 540.00, 12.0000, 64.80), (2, 2, 540.00, 5.0000, 27.00))
       AS k (n, imposto, base, aliquota, valor)
 WHERE NOT EXISTS (SELECT 1 FROM velmo_fis.tributacao_saida t WHERE t.sequencial_nota_saida = d.nota);

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente,
       codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
SELECT 7401, d.nota_saida || '-1', 1, d.codigo_empresa, d.codigo_cliente, 237, 1, d.data_emissao,
       d.data_emissao + interval '28 days', d.data_emissao + interval '28 days', 540.00, 'F'
  FROM demo_nota_detalhe d;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida)
SELECT 7401, d.pedido, d.nota FROM demo_nota_detalhe d;
