-- Titles of company 1 for the title detail, on a customer of their own (9951, a copy of 9651), one
-- for each way the detail locks a title and each money history it shows:
--   9901 manual "Diversos" pending approval      9902 manual "Diversos" sent for approval
--   9903 billing title, no integration marks     9904 billing title, both integration marks
--   9905 forecast ("P")                          9906 title of a load
--   9907 dollar title settled in dollars, euros and reais, with a cancelled settlement
--   9908 title in a bank bordereau                9909 title converted, its commission moved on to 9910 and 9911
--   9912 title settled by its own settlement date only, with an invoice settlement awaiting approval
-- The company requires approval of manual titles, so the approval state shows on 9901 and 9902.
INSERT INTO velmo_fin.cliente
SELECT (jsonb_populate_record(NULL::velmo_fin.cliente, to_jsonb(c) || jsonb_build_object(
         'codigo_cliente', 9951, 'razao_social', 'Empório Serra do Mar Ltda', 'nome_fantazia', 'Serra do Mar',
         'cgc', '96.163.499/0001-27', 'inscricao_estadual', '96009951'))).*
  FROM velmo_fin.cliente c WHERE c.codigo_cliente = 9651;

UPDATE velmo_fin.parametros SET obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 1;

INSERT INTO velmo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, gerar_estorno_comissao) VALUES
  (96, 'Conversão com Estorno de Comissão', 'V', 2);
INSERT INTO velmo_fin.transacao_tipo_baixa (tipo, codigo_transacao) VALUES
  ('D', 'LIQ-DIN'), ('B', 'LIQ-BCO'), ('C', 'LIQ-PRE'), ('V', 'LIQ-CONV');
INSERT INTO velmo_fin.factoring (codigo_factoring, razao_social) VALUES (9901, 'Fomento Paraná Factoring Ltda');

WITH h AS (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d),
t (k, numero, origem, manual, situacao, indice, valor, vence, romaneio, recno, integracao) AS (VALUES
  (9901, 'DET-9901', 'D', 1, 'P', 1, 1850.00, 20, NULL, NULL, NULL),
  (9902, 'DET-9902', 'D', 1, 'N', 1, 2240.50, 25, NULL, NULL, NULL),
  (9903, 'DET-9903', 'F', 0, NULL, 1, 3120.00, 30, NULL, NULL, NULL),
  (9904, 'DET-9904', 'F', 0, NULL, 1, 4075.90, 35, NULL, 990401, 1),
  (9905, 'DET-9905', 'P', 0, NULL, 1, 1500.00, 40, NULL, NULL, NULL),
  (9906, 'DET-9906', 'D', 0, NULL, 1, 5230.00, 15, 1, NULL, NULL),
  (9907, 'DET-9907', 'D', 0, NULL, 9601, 10000.00, 60, NULL, NULL, NULL),
  (9908, 'DET-9908', 'D', 0, NULL, 1, 2780.00, 45, NULL, NULL, NULL),
  (9909, 'DET-9909', 'D', 0, NULL, 1, 3000.00, -5, NULL, NULL, NULL),
  (9910, 'DET-9910', 'D', 0, NULL, 1, 1500.00, 25, NULL, NULL, NULL),
  (9911, 'DET-9911', 'D', 0, NULL, 1, 1500.00, 55, NULL, NULL, NULL),
  (9912, 'DET-9912', 'D', 0, NULL, 1, 960.00, -8, NULL, NULL, NULL))
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, valor_recebido,
       origem, manual, situacao_aprovacao, codigo_empenho, sequencial_especie_titulo, codigo_especie, codigo_indice, codigo_representante,
       multa, mora_diaria, desconto, sequencial_romaneio, numero_recno_dataflex, data_integracao, usuario_criacao, data_criacao,
       observacao)
SELECT t.k, t.numero, 1, 1, 1, 9951, 237, CASE WHEN t.origem = 'F' THEN 1 ELSE 2 END, h.d - interval '10 days',
       h.d + t.vence * interval '1 day', h.d + t.vence * interval '1 day', t.valor, 0, t.origem, t.manual, t.situacao,
       CASE WHEN t.indice <> 1 THEN 1102 ELSE 1101 END, 9601, 'DM', t.indice, 1, 2, 0.10, 0, t.romaneio, t.recno,
       CASE WHEN t.integracao = 1 THEN h.d - interval '10 days' END, 'VELMO_LOGIN', h.d - interval '10 days',
       'Título de demonstração do detalhe'
  FROM t CROSS JOIN h;

-- 9907: US$ 10,000.00 settled in three parts (dollars, euros, reais), one bank movement each.
INSERT INTO velmo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento,
       data, valor)
SELECT 990700 + n, 4701, 'CRE', 5500 + n, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - (8 - n) * interval '1 day', v
  FROM (VALUES (1, 16296.30), (2, 11975.20), (3, 5431.10)) x (n, v);
INSERT INTO velmo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario,
       codigo_tipo_baixa, data_recebimento, usuario, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido,
       moeda_recebimento, valor_cotacao)
SELECT 990700 + n, 9907, 990700 + n, 2, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - (8 - n) * interval '1 day',
       'VELMO_LOGIN', b, a, 0, d, 0, b + a - d, m, c
  FROM (VALUES (1, 3000.00, 0.00, 0.00, 9601, 5.4321), (2, 2000.00, 15.00, 0.00, 9602, 5.9876), (3, 5431.10, 0.00, 10.00, 1, 1))
       x (n, b, a, d, m, c);
INSERT INTO velmo_fin.cancelamento_baixa_receber (id_cancelamento_baixa, sequencial_titulo_receber, data_cancelamento, usuario,
       data_baixa, valor)
VALUES (990701, 9907, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '6 days', 'VELMO_LOGIN',
        CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '9 days', 1200.00);

-- 9908: a bank bordereau of portfolio 109, two titles in it (9908 and 9905).
INSERT INTO velmo_fin.bordero (sequencial_bordero, data, codigo_banco, sequencial_conta_corrente, taxa, custo_registro, valor_bruto,
       valor_juros, valor_tarifa, recompra, outras_taxas, valor_liquido)
VALUES (9901, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '3 days', 237, 4701, 1.85, 12.50, 4280.00, 79.18,
        8.90, 0, 0, 4191.92);
UPDATE velmo_fin.titulo_receber SET sequencial_bordero = 9901, codigo_carteira = '109' WHERE sequencial_titulo_receber IN (9905, 9908);

-- 9909: settled by a conversion into 9910 and 9911, the agent's commission moving with it.
INSERT INTO velmo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)
VALUES (9901, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days', 9951);
INSERT INTO velmo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
       sequencial_titulo_destino)
VALUES (990901, 9901, 9909, NULL), (990902, 9901, NULL, 9910), (990903, 9901, NULL, 9911);
INSERT INTO velmo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data_recebimento,
       usuario, valor_bruto, valor_liquido, numero_fatura, observacao, origem_lancamento)
VALUES (990901, 9909, 96, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days', 'VELMO_LOGIN', 3000.00,
        3000.00, 'CONV-9901', 'Conversão em dois títulos', 'LTR');
INSERT INTO velmo_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, data_criacao, data, operacao, documento,
       valor_base, aliquota_comissao, valor, usuario, sequencial_titulo_receber, codigo_empresa, codigo_representante, status)
SELECT 990900 + n, NULL, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '10 days',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '10 days', o, 'DET-9909', 3000.00, 2.5000, v, 'VELMO_LOGIN',
       9909, 1, 1, s
  FROM (VALUES (1, 'C', 75.00, 'Liberada'), (2, 'D', 75.00, 'Estornada')) x (n, o, v, s);

-- 9912: settled by its own settlement date, and an invoice settlement of it waits for approval.
UPDATE velmo_fin.titulo_receber
   SET data_baixa = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day', valor_recebido = 960.00,
       codigo_tipo_baixa = 1, usuario_baixa = 'VELMO_LOGIN'
 WHERE sequencial_titulo_receber = 9912;
INSERT INTO velmo_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, codigo_tipo_baixa, data_recebimento,
       usuario, valor_bruto, valor_liquido, numero_fatura, situacao)
VALUES (991201, 9912, 2, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'VELMO_LOGIN', 960.00, 960.00, 'FAT-9912', 'P');
