-- The authorised note 9683 of company 2 as billed: its item holds the two boxes read for it and
-- its receivable title is open; the authorised CT-e 96831 has an open title too. Cancelling them
-- at the demo's document server takes the note, its title and boxes, and the CT-e's title back.
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
       valor_unitario, valor_total, tipo_unidade_medida)
SELECT 96831, 9683, i.sequencial_produto, 2, 39.000, 30.00, 1170.00, 'P'
  FROM velmo_ven.item_pedido i WHERE i.sequencial_item_pedido = 96831;
UPDATE velmo_ven.item_pedido_lote SET distribuido = 1, id_item_saida_produto = 96831 WHERE id_item_pedido_lote IN (96831, 96832);

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, origem, manual, usuario_criacao)
SELECT 96831 + k, CASE k WHEN 0 THEN '40683-1' ELSE 'CTE96831-1' END, 1, 2, 2, ns.codigo_cliente, ns.data_emissao,
       ns.data_emissao + interval '28 days', ns.data_emissao + interval '28 days', CASE k WHEN 0 THEN 1170.00 ELSE 350.00 END,
       'F', 0, 'VELMO_LOGIN'
  FROM velmo_mat.nota_saida ns CROSS JOIN (VALUES (0), (1)) t (k)
 WHERE ns.sequencial_nota_saida = 9683;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (96831, 9683);
INSERT INTO velmo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (96831, 96832, 96831);
