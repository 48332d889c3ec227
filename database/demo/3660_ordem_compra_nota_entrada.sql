-- Purchase orders of "Frigorífico Demo" (head office 3660, branch 3661) for company 1, to link on
-- its open note 3660 (number 3660, no items, copied from the open note 2501): order 2024/15 of the
-- branch (goods, 1.490,00 after a 10,00 discount, IPI 25,00; payment condition of its quotation)
-- and 2024/16 of the head office (one service, 800,00; payment forms of its schedule). Note 3661
-- received all of orders 2024/17 and 2024/18, both with the boxes: the boxes' order history.
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, situacao) VALUES
  (3660, 'Frigorífico Demo', '36600000000170', NULL, 'A'),
  (3661, 'Frigorífico Demo - Filial', '36600000000250', '36600000000170', 'A')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, tipo_material, codigo_almoxarifado) VALUES
  ('3660', 'CAIXA DE PAPELAO', 'UN', 'M', 2501),
  ('3661', 'FITA ADESIVA', 'UN', 'M', 2501),
  ('3662', 'MANUTENCAO DE BALANCA', 'UN', 'S', NULL)
ON CONFLICT (codigo_material) DO NOTHING;

UPDATE velmo_mat.parametro_materiais SET considera_desc_oc_ne = 1 WHERE codigo_empresa = 1;

INSERT INTO velmo_mat.processo_compra (ano_processo, numero_processo, descricao) VALUES (2024, 7, 'Embalagens do trimestre')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) VALUES (3660, '28/35/42 DDL')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (3660, 2024, 7) ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, id_condicao_pagamento_compra)
VALUES (3660, 3661, 3660) ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, id_integracao, ano_processo,
       numero_processo, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, codigo_empresa, codigo_fornecedor,
       codigo_empenho, valor_descontos, ipi, valor_acrescimos)
VALUES (2024, 15, 'OC-15', TIMESTAMP '2024-03-05 00:00:00', 'NB-2024-015', 2024, 7, TIMESTAMP '2024-03-20 00:00:00', 1490.00, NULL, 1,
        'S', 1, 3661, 14, 10.00, 25.00, 0),
       (2024, 16, 'OC-16', TIMESTAMP '2024-03-06 00:00:00', NULL, NULL, NULL, TIMESTAMP '2024-03-15 00:00:00', 800.00, NULL, 1,
        'S', 1, 3660, NULL, NULL, NULL, NULL),
       (2024, 17, 'OC-17', TIMESTAMP '2024-01-10 00:00:00', NULL, NULL, NULL, NULL, 285.00, NULL, 1, 'S', 1, 3660, NULL, NULL, NULL, NULL),
       (2024, 18, 'OC-18', TIMESTAMP '2024-02-10 00:00:00', NULL, NULL, NULL, NULL, 196.00, NULL, 1, 'S', 1, 3660, NULL, NULL, NULL, NULL)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
       quantidade_recebida, aprovado, valor_unitario, frete, valor_icms_st, valor_ipi, desconto_valor, acrescimo_valor, valor_total,
       codigo_unidade_medida)
VALUES (3660, 2024, 15, '3660', 100, 0, 1, 10.00, NULL, NULL, 25.00, NULL, NULL, 1000.00, 'UN'),
       (3661, 2024, 15, '3661', 50, NULL, 1, 10.00, NULL, NULL, NULL, NULL, NULL, 500.00, 'UN'),
       (3662, 2024, 16, '3662', 1, 0, 1, 800.00, NULL, NULL, NULL, NULL, NULL, 800.00, 'UN'),
       (3663, 2024, 17, '3660', 30, 30, 1, 9.50, 5.00, 1.20, 2.30, 0.50, 0.25, 285.00, 'UN'),
       (3664, 2024, 18, '3660', 20, 20, 1, 9.80, NULL, NULL, NULL, NULL, NULL, 196.00, 'UN')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.forma_pagamento (id_forma_pagamento, descricao, dias) VALUES (3660, '30 DDL', 30), (3661, '60 DDL', 60)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.pagamento_compra (id_pagamento_compra, ano_ordem_compra, numero_ordem_compra, codigo_fornecedor,
       id_forma_pagamento, data_vencimento, valor)
VALUES (3660, 2024, 16, 3660, 3660, TIMESTAMP '2024-04-05 00:00:00', 400.00),
       (3661, 2024, 16, 3660, 3661, TIMESTAMP '2024-05-05 00:00:00', 400.00)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.nota, 'nota_entrada', k.nota, 'codigo_fornecedor', 3660,
        'situacao', k.situacao, 'total_produtos', k.total, 'valor_total', k.total, 'valor_ipi', 0, 'valor_servico', 0,
        'desconto_valor', 0, 'despesas_acessorias', 0))).*
  FROM velmo_mat.nota_entrada n, (VALUES (3660, 'A', 0), (3661, 'A', 481.00)) k(nota, situacao, total)
 WHERE n.sequencial_nota_entrada = 2501
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (3661, 2024, 17), (3661, 2024, 18) ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_compra, codigo_material,
       codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade, quantidade_und, valor_unitario, valor_unitario_item,
       valor_mercadoria, valor_total)
VALUES (3660, 3661, 3663, '3660', 2501, 'UN', 'UN', 30, 30, 9.50, 9.50, 285.00, 285.00),
       (3661, 3661, 3664, '3660', 2501, 'UN', 'UN', 20, 20, 9.80, 9.80, 196.00, 196.00)
ON CONFLICT DO NOTHING;
-- The items the clerk adds or generates are numbered after these.
SELECT setval('velmo_mat.sq_item_entrada', CAST(x.m AS bigint))
  FROM (SELECT max(sequencial_item_entrada) AS m FROM velmo_mat.item_entrada) x
 WHERE x.m >= (SELECT last_value FROM velmo_mat.sq_item_entrada);
