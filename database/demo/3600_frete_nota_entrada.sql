-- A freight note of the demo carrier (supplier 2910) carrying two notes of the demo supplier 2501,
-- one entered on another day; two more notes of supplier 2501 share the number 36010.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, codigo_cliente, id_categoria_nota_entrada, situacao, origem, codigo_funcionario,
       codigo_indice, codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias,
       valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual)
VALUES (3600, 1, 3600, '1', 'CTe', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2910, NULL, 3430, 'A', 'M', 2501, 1, '57', 2702, 0, 0, 0, 0,
        410.00, 0, 410.00, 'C', 'N', 0, 0),
       (3601, 1, 36001, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2501, NULL, 2704, 'A', 'M', 2501, 1, '01', 2703, 1830.00, 0, 0, 0,
        1830.00, 0, 0, 'C', 'N', 0, 0),
       (3602, 1, 36002, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '4 day',
        date_trunc('day', velmo.sysdate()) - interval '3 day', 2501, NULL, 2704, 'A', 'M', 2501, 1, '01', 2703, 945.50, 0, 0, 0,
        945.50, 0, 0, 'C', 'N', 0, 0),
       (3603, 1, 36010, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '6 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2501, NULL, 2704, 'A', 'M', 2501, 1, '01', 2703, 500.00, 0, 0, 0,
        500.00, 0, 0, 'C', 'N', 0, 0),
       (3604, 1, 36010, '2', 'NF', date_trunc('day', velmo.sysdate()) - interval '5 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2501, NULL, 2704, 'A', 'M', 2501, 1, '01', 2703, 720.00, 0, 0, 0,
        720.00, 0, 0, 'C', 'N', 0, 0)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada)
VALUES (3600, 3600, 3601), (3601, 3600, 3602)
ON CONFLICT (sequencial_frete_nota_entrada) DO NOTHING;
