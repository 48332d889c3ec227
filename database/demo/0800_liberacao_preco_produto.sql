-- The release spreadsheet's standard products, and a release of this month of customer 1 on table
-- 9001 that it shows beside them.
INSERT INTO velmo_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto)
SELECT nextval('velmo_ven.sq_liberacao_preco_produto'), p.sequencial_produto
  FROM velmo_ven.produto p WHERE p.sequencial_produto IN (1, 2, 3);
UPDATE velmo_ven.item_preco SET preco_minimo = preco WHERE sequencial_tabela_preco = 9001 AND preco_minimo IS NULL;
INSERT INTO velmo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, data_vencimento_final,
       venda_liberada, liberado_preco_fora_alcada, rede, usuario)
SELECT nextval('velmo_ven.sq_liberacao_preco'), 1, 1, 1, 9001, ip.sequencial_produto, ip.preco, round(ip.preco * 0.96, 4),
       date_trunc('month', velmo.sysdate()), date_trunc('month', velmo.sysdate()) + interval '1 month' - interval '1 day', 0, 0, 0,
       'VELMO_LOGIN'
  FROM velmo_ven.item_preco ip WHERE ip.sequencial_tabela_preco = 9001 AND ip.sequencial_produto = 2;
