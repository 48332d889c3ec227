-- Road freight bills of company 1 over this month and the last: pending (blue), printed (black)
-- and cancelled (red) ones, for the list TF_Fretes_CTRC; a bill without recipient, which the list
-- never shows; the cargo natures, freight CFOPs, ICMS situations and the vehicles' RNTRC they use.
INSERT INTO velmo_pec.natureza_carga (id_natureza_carga, descricao) VALUES
  (1, 'CARNE BOVINA RESFRIADA'), (2, 'MIÚDOS CONGELADOS'), (3, 'SEBO BOVINO')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome) VALUES
  (5353, 'FRT', 'Prestação de serviço de transporte a estabelecimento comercial', 'S', 'FRETE DENTRO DO ESTADO'),
  (6353, 'FRT', 'Prestação de serviço de transporte a estabelecimento comercial', 'S', 'FRETE FORA DO ESTADO'),
  (1353, 'FRT', 'Aquisição de serviço de transporte por estabelecimento comercial', 'E', 'FRETE DE ENTRADA')
ON CONFLICT (codigo_natureza_operacao, tipo_natureza) DO UPDATE SET operacao = EXCLUDED.operacao, nome = EXCLUDED.nome;
INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, descricao) VALUES
  ('00', 0, 'Tributada integralmente'), ('20', 1, 'Com redução de base de cálculo'), ('40', 0, 'Isenta')
ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_reducao = EXCLUDED.codigo_tipo_reducao,
  descricao = EXCLUDED.descricao;
UPDATE velmo_fro.equipamento SET rntrc = '04512378' WHERE codigo_equipamento IN (1, 2) AND rntrc IS NULL;
INSERT INTO velmo_ven.natureza_operacao_frete (uf_origem, uf_destino, codigo_natureza_operacao) VALUES
  ('PR', 'PR', 5353), ('PR', 'SP', 6353), ('PR', 'SC', 6353)
ON CONFLICT DO NOTHING;

-- Bill number, days before today, state, sender, recipient, collection and delivery city, payer,
-- freight weight and total.
INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno,
       situacao, situacao_cte, liberado, alterado, quempaga, tipo_preco, id_entidade_remetente, id_entidade_destinatario,
       id_cidade_coleta, id_cidade_entrega, id_natureza_carga, codigo_natureza_operacao, situacao_tributacao_icms,
       peso_fatura, total_fatura, unidade_medida, peso_frete, valor_subtotal, valor_pedagio, valor_total, base_calculo,
       aliquota, valor_icms, codigo_veiculo, placa, uf_placa, codigo_motorista, observacao, data_cancelamento,
       usuario_cancelamento)
SELECT 97500 + b.n, 1, 4100 + b.n, '1', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - b.dias * interval '1 day',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - b.dias * interval '1 day', b.situacao, 'D', 0, 0, b.quempaga, 1,
       b.remetente, b.destinatario, b.coleta, b.entrega, 1 + b.n % 2, CASE WHEN b.entrega >= 5 THEN 6353 ELSE 5353 END, 0,
       b.peso, b.peso * 18.40, 1, b.peso, b.valor, 35.00, b.valor + 35.00, b.valor + 35.00, 12, round((b.valor + 35.00) * 0.12, 2),
       1 + b.n % 2, CASE b.n % 2 WHEN 0 THEN 'AXB3F21' ELSE 'BCD4E56' END, 'PR', 31 + b.n % 4,
       CASE WHEN b.situacao = 'C' THEN 'CARGA DEVOLVIDA NA PORTARIA' END,
       CASE WHEN b.situacao = 'C' THEN CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - (b.dias - 1) * interval '1 day' END,
       CASE WHEN b.situacao = 'C' THEN 'VELMO' END
  FROM (VALUES
    (1, 0, 'P', 1, 3, 1, 2, 0, 12400.000, 1450.00),
    (2, 0, 'P', 1, 6, 1, 5, 1, 8300.000, 2310.50),
    (3, 1, 'I', 2, 4, 1, 3, 0, 15250.000, 1780.00),
    (4, 2, 'I', 1, 7, 1, 7, 1, 9800.000, 2640.00),
    (5, 3, 'C', 3, 5, 1, 4, 0, 4100.000, 620.00),
    (6, 5, 'P', 1, 8, 1, 6, 3, 11000.000, 2980.75),
    (7, 9, 'I', 2, 1, 1, 2, 0, 13600.000, 1590.00),
    (8, 16, 'P', 1, 2, 1, 3, 1, 7200.000, 940.00),
    (9, 34, 'I', 1, 5, 1, 4, 0, 16800.000, 1960.00),
    (10, 38, 'C', 4, 6, 1, 5, 1, 5200.000, 1420.00),
    (11, 41, 'I', 1, 3, 1, 2, 0, 10100.000, 1180.00),
    (12, 47, 'P', 2, 7, 1, 7, 3, 14300.000, 3350.00)
  ) AS b(n, dias, situacao, remetente, destinatario, coleta, entrega, quempaga, peso, valor)
ON CONFLICT DO NOTHING;
-- Being typed: no recipient yet.
INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao,
       id_entidade_remetente, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, quempaga)
VALUES (97513, 1, 4113, '1', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'P', 1, 1, 2, 1, 0)
ON CONFLICT DO NOTHING;
