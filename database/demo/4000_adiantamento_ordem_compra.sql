-- Note 4000 (number 4000, 500,00, open) of "Frigorífico Demo" delivers purchase order 2025/12,
-- for which the supplier was paid the advance AD-4000 of 200,00: "Adiciona" on its
-- "Fin&anceiro" takes the advance without a question and says so, then makes the title of the
-- 300,00 left. The order is charged to commitment 12, company 1 to cost object 9911.
UPDATE velmo_fis.empresa SET codigo_objeto_custo = 9911
 WHERE codigo_empresa = 1 AND codigo_objeto_custo IS NULL AND EXISTS (SELECT 1 FROM velmo_ger.objeto_custo WHERE codigo_objeto_custo = 9911);

INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, valor_total, enviada, aprovado,
       codigo_empresa, codigo_fornecedor, codigo_empenho)
VALUES (2025, 12, 'OC-4000', date_trunc('day', velmo.sysdate()) - interval '30 day', 500.00, 1, 'S', 1, 3660, 12)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
       quantidade_recebida, aprovado, valor_unitario, valor_total, codigo_unidade_medida)
VALUES (4000, 2025, 12, '3660', 50, 50, 1, 10.00, 500.00, 'UN')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', 4000, 'nota_entrada', 4000, 'codigo_fornecedor', 3660,
        'cgc_fornecedor', '36600000000170', 'situacao', 'A', 'total_produtos', 500.00, 'valor_total', 500.00, 'valor_ipi', 0,
        'valor_servico', 0, 'desconto_valor', 0, 'despesas_acessorias', 0))).*
  FROM velmo_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = 2501
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (4000, 2025, 12) ON CONFLICT DO NOTHING;

INSERT INTO velmo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, data_criacao, valor_adiantamento, sequencial_titulo_pagar,
       ano_ordem_compra, numero_ordem_compra)
VALUES (4000, date_trunc('day', velmo.sysdate()) - interval '25 day', 200.00, 400001, 2025, 12) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, codigo_empresa_local,
       origem, data_emissao, data_vencimento, data_vencimento_original, data_baixa, data_pagamento, codigo_indice, multa, mora_diaria,
       desconto, abatimento, despesas, id_adiantamento_fornecedor)
VALUES (400001, 'AD-4000', 3660, 200.00, 1, 1, 'A', date_trunc('day', velmo.sysdate()) - interval '25 day',
        date_trunc('day', velmo.sysdate()) - interval '20 day', date_trunc('day', velmo.sysdate()) - interval '20 day',
        date_trunc('day', velmo.sysdate()) - interval '20 day', date_trunc('day', velmo.sysdate()) - interval '20 day', 1, 0, 0, 0, 0, 0,
        4000)
ON CONFLICT (id_titulo_pagar) DO NOTHING;
