-- A printed freight bill of company 3 with two cargo manifests: 40 outgoing notes (series 9,
-- apart from the series the billing run numbers), 30 on the first manifest and 10 on the second,
-- so the bill's conference report ("&Imprime Manifesto") runs to two pages.
INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno,
       situacao, situacao_cte, liberado, alterado, quempaga, tipo_preco, id_entidade_remetente, id_entidade_destinatario,
       id_cidade_coleta, id_cidade_entrega, id_natureza_carga, codigo_natureza_operacao, situacao_tributacao_icms,
       peso_fatura, total_fatura, unidade_medida, peso_frete, valor_subtotal, valor_total, base_calculo, aliquota,
       valor_icms, codigo_veiculo, placa, uf_placa, observacao, notas_manifesto)
SELECT 14004, 3, 4004, '1', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'I', 'D', 0, 0, 1, 1, 1, 4,
       1, 2, 1, 5353, 0, 18600.000, 342240.00, 1, 18600.000, 2790.00, 2790.00, 2790.00, 12, 334.80, 1, 'AXB3F21', 'PR',
       'ENTREGA EM DUAS DOCAS', (SELECT string_agg((1480 + n)::text, ',') FROM generate_series(1, 40) n)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, valor_total, codigo_cliente)
SELECT 1480000 + n, 1480 + n, 3, '9', 1200 + 37.5 * n, 14002
  FROM generate_series(1, 40) n
ON CONFLICT DO NOTHING;

INSERT INTO velmo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, usuario_emissao,
       observacao, id_frete_ctrc, codigo_empresa)
VALUES (14801, 57, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'G', 'VELMO', 'DOCA 1 - CAMARA FRIA', 14004, 3),
       (14802, 58, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'G', 'VELMO', 'DOCA 2 - EXPEDICAO', 14004, 3)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, id_manifesto_carga)
SELECT 14800 + n, 1480000 + n, 1200 + 37.5 * n, CASE WHEN n <= 30 THEN 14801 ELSE 14802 END
  FROM generate_series(1, 40) n
ON CONFLICT DO NOTHING;

SELECT setval('velmo_pec.sq_manifesto_carga', CAST(GREATEST((SELECT max(id_manifesto_carga) FROM velmo_pec.manifesto_carga), 1) AS bigint));
SELECT setval('velmo_pec.sq_item_manifesto_carga', CAST(GREATEST((SELECT max(id_item_manifesto_carga) FROM velmo_pec.item_manifesto_carga), 1) AS bigint));
