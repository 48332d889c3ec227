-- The ICMS tax groups of the demo products, so that the note detail of the invoiced-notes screen
-- finds each item's operation, rate and reduction: one group for the meat cuts, with the text the
-- notes print for it, ruled per order category for customers of Paraná (region 1) and of São
-- Paulo (region 2).
INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1), ('SP', 2) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.grupo_icms (codigo_grupo_icms, descricao, observacao) VALUES
  (1, 'Carnes resfriadas e congeladas', 'ICMS diferido conforme o regulamento do estado para carnes resfriadas.')
ON CONFLICT DO NOTHING;
UPDATE velmo_ven.produto SET codigo_grupo_icms = 1 WHERE codigo_grupo_icms IS NULL;
INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria,
       codigo_natureza_operacao, aliquota, reducao)
SELECT 1, c.sequencial_categoria_pedido, d.destino, '000', d.cfop, d.aliquota, 0
  FROM velmo_ven.categoria_pedido c
 CROSS JOIN (VALUES (1, 5101, 12), (2, 6101, 7)) d(destino, cfop, aliquota)
ON CONFLICT DO NOTHING;
