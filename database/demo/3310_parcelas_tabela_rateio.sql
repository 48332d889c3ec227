-- The allocation table "Frigorífico": packaging split 60 % to the expedition and 40 % to the
-- slaughter floor. The cold-store rent 3310-1/4 (1.500,00, the first of four) has one cost line,
-- and is approved (opened read-only, instalments offered), so that "Gerar Parcelas" makes 3310-2/4
-- to 3310-4/4 from it.
INSERT INTO velmo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'Frigorífico') ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
  VALUES (1, 1, 14, 9912, 60), (2, 1, 14, 9913, 40) ON CONFLICT DO NOTHING;
SELECT setval('velmo_ger.sq_tabela_rateio', CAST(GREATEST((SELECT max(id_tabela_rateio) FROM velmo_ger.tabela_rateio), 1) AS bigint));
SELECT setval('velmo_ger.sq_tabela_rateio_item', CAST(GREATEST((SELECT max(id_tabela_rateio_item) FROM velmo_ger.tabela_rateio_item), 1) AS bigint));

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,
       multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento, situacao_aprovacao,
       usuario_criacao, observacao)
  VALUES (3310, 1, 1, 25502, '3310-1/4', 'D', 26801, current_date, current_date + 30, current_date + 30, 1500.00, 1,
          0, 0, 0, 0, 0, 'P', '00', 'A', 'VELMO_LOGIN', 'Aluguel da câmara fria')
ON CONFLICT (id_titulo_pagar) DO NOTHING;
INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor,
       observacao)
  SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), 3310, 14, 9912, 1500.00, 'Aluguel da câmara fria'
   WHERE NOT EXISTS (SELECT 1 FROM velmo_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = 3310);
INSERT INTO velmo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)
  SELECT 3310, 'A', 'VELMO_LOGIN', current_date
   WHERE NOT EXISTS (SELECT 1 FROM velmo_fin.titulo_pagar_aprovacao a WHERE a.sequencial_titulo_pagar = 3310);
