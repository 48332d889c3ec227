-- A freight note of Transportadora Rodo Sul (note 3030, CT-e 48230, 800,00, open) that took the
-- carrier's settled advance AD-3030 of 300,00: its "Fin&anceiro" lists the advance, and its
-- "Adiciona" makes the carrier's instalments of the 500,00 left.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_indice, codigo_modelo_documento,
       total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete,
       conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (3030, 1, 48230, '1', 'CTE', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2910, 2910, 'A', 'M', 1, '57', 0, 0, 0, 800.00, 800.00, 0,
        800.00, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, codigo_empresa_local,
       origem, data_emissao, data_vencimento, data_vencimento_original, data_baixa, data_pagamento, codigo_indice, multa, mora_diaria,
       desconto, abatimento, despesas)
VALUES (303001, 'AD-3030', 2910, 300.00, 1, 1, 'A', date_trunc('day', velmo.sysdate()) - interval '20 day',
        date_trunc('day', velmo.sysdate()) - interval '15 day', date_trunc('day', velmo.sysdate()) - interval '15 day',
        date_trunc('day', velmo.sysdate()) - interval '15 day', date_trunc('day', velmo.sysdate()) - interval '15 day', 1, 0, 0, 0, 0, 0)
ON CONFLICT (id_titulo_pagar) DO NOTHING;
-- Taken by the note: its instalment row (300,00 of 800,00) is the database's.
UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = 3030 WHERE id_titulo_pagar = 303001 AND sequencial_nota_entrada IS NULL;
