-- The ICMS group of the demo products, so that the invoiced-notes screen's note detail finds each
-- item's operation, rate and reduction: the regions of the customers' states (Paraná 1, São
-- Paulo 2) and one group for the meat cuts, ruled per order category and region. The group's
-- code is the demo's own, apart from the codes tests give their products.
INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1), ('SP', 2) ON CONFLICT (uf) DO NOTHING;
INSERT INTO velmo_ven.grupo_icms (codigo_grupo_icms, descricao, observacao) VALUES
  (931, 'Carnes bovinas resfriadas e congeladas', NULL);
UPDATE velmo_ven.produto SET codigo_grupo_icms = 931 WHERE codigo_grupo_icms IS NULL;
INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria,
       codigo_natureza_operacao, aliquota, reducao)
SELECT 931, c.sequencial_categoria_pedido, d.destino, '000',
       CASE WHEN c.descricao LIKE 'Bonifica%' THEN d.cfop_bonificacao ELSE d.cfop_venda END, 12, 0
  FROM velmo_ven.categoria_pedido c
 CROSS JOIN (VALUES (1, 5101, 5910), (2, 6101, 6910)) AS d (destino, cfop_venda, cfop_bonificacao);
