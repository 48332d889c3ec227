-- The authorised note 9683 of company 2 and its trip's authorised CT-e 96831 as billed, each with
-- an open receivable title: cancelling them at the demo's document server takes the titles back.
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, origem, manual, usuario_criacao)
SELECT 96831 + k, CASE k WHEN 0 THEN '40683-1' ELSE 'CTE96831-1' END, 1, 2, 2, ns.codigo_cliente, ns.data_emissao,
       ns.data_emissao + interval '28 days', ns.data_emissao + interval '28 days', CASE k WHEN 0 THEN 1170.00 ELSE 350.00 END,
       'F', 0, 'VELMO_LOGIN'
  FROM velmo_mat.nota_saida ns CROSS JOIN (VALUES (0), (1)) t (k)
 WHERE ns.sequencial_nota_saida = 9683;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (96831, 9683);
INSERT INTO velmo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (96831, 96832, 96831);
