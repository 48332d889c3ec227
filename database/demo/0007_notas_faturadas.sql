-- Demo data of the invoiced-notes screen: the billed load 9 also carries a cancelled and a
-- denied note of its first order (numbered below the billed ones, so the next numbers stay),
-- and a printed note of load 13 holds a fiscal seal.
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,
       sequencial_romaneio, codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie,
       data_saida, data_emissao, valor_total, situacao, origem, tipo_frete, frete)
SELECT nextval('velmo_mat.sq_nota_saida'), 3900 + k.n, n.codigo_empresa, n.sequencial_pedido, n.sequencial_romaneio,
       n.codigo_cliente, n.sequencial_transportadora, n.sequencial_categoria_pedido, n.especie, n.serie,
       n.data_saida, n.data_emissao, n.valor_total, k.situacao, 'A', n.tipo_frete, n.frete
  FROM (SELECT * FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9 ORDER BY nota_saida LIMIT 1) n
 CROSS JOIN (VALUES (1, 'C'), (2, 'R')) AS k (n, situacao);

UPDATE velmo_mat.nota_saida SET selo_fiscal_numero = '00012345', selo_fiscal_digito = '6', selo_fiscal_serie = 'A'
 WHERE sequencial_nota_saida = (SELECT min(sequencial_nota_saida) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13);
