-- Demo data of the observation editor and of deleting a note: a second generated note of the
-- billed load's first order, with a body observation and its row on the load (numbered below
-- the billed ones, so the next numbers stay).
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,
       sequencial_romaneio, codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie,
       data_saida, data_emissao, valor_total, situacao, origem, tipo_frete, frete, observacoes_corpo)
SELECT 4500, 3950, n.codigo_empresa, n.sequencial_pedido, n.sequencial_romaneio, n.codigo_cliente,
       n.sequencial_transportadora, n.sequencial_categoria_pedido, n.especie, n.serie, n.data_saida, n.data_emissao,
       120, 'G', 'A', n.tipo_frete, n.frete, 'Entregar pela manhã, doca 2. Mercadoria refrigerada.'
  FROM (SELECT * FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9 AND situacao = 'G' ORDER BY nota_saida LIMIT 1) n;

INSERT INTO velmo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida) VALUES (4500, 9, 4500);
SELECT setval('velmo_ven.sq_item_romaneio', 4500);
