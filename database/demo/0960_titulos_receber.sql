-- The receivable titles as the title list shows them: company 1 gets 40 titles dated from today,
-- open (9601-9615), overdue (9616-9625), settled (9626-9633), cancelled (9634), one in dollars
-- (9635) and one in euros (9636, overdue), two with slips (9637, 9638), one whose slip failed
-- twice (9639), one without customer (9640, named by its account) and one of two notes (9615).
-- The demo login sees every title; the titles of the notes get their account and species.
INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES
  (1101, 'Clientes Nacionais'), (1102, 'Clientes no Exterior'),
  (1103, 'Aluguéis e Outros Créditos Operacionais a Receber de Terceiros');
INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (1101, 'Comercial');
INSERT INTO velmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (9601, 'DM', 'Duplicata Mercantil'), (9602, 'NP', 'Nota Promissória'), (9603, 'REC', 'Recibo');
INSERT INTO velmo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES
  (1, 'Dinheiro', 'D'), (2, 'Banco', 'B'), (3, 'Cancelamento', 'N'), (4, 'Cheque Pré-Datado', 'C'),
  (5, 'Desconto em Folha', 'F'), (6, 'Conversão', 'V');
INSERT INTO velmo_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES
  (1, 'Real', 'R$', ',0.00'), (9601, 'Dólar Americano', 'US$', ',0.00'), (9602, 'Euro', '€', ',0.00')
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor)
SELECT i, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - d * interval '1 day', v - d * 0.001
  FROM (VALUES (9601, 5.4321), (9602, 5.9876)) x (i, v) CROSS JOIN (VALUES (0), (1), (30), (400)) y (d);
UPDATE velmo.config_velmo SET moeda_nacional = 1, moeda_estrangeira1 = 9601, moeda_estrangeira2 = 9602;
UPDATE velmo_rh.funcionario SET visualizar_titulo_receber = 1 WHERE codigo_funcionario = 4300;

UPDATE velmo_fin.titulo_receber
   SET codigo_empenho = COALESCE(codigo_empenho, 1101), sequencial_especie_titulo = COALESCE(sequencial_especie_titulo, 9601),
       codigo_especie = COALESCE(codigo_especie, 'DM'), codigo_indice = COALESCE(codigo_indice, 1),
       usuario_criacao = 'VELMO_LOGIN'
 WHERE sequencial_titulo_receber < 9600;

WITH hoje AS (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d),
t (n, cliente, vence, baixa, valor, recebido, tipo_baixa, indice) AS (
  SELECT n, 1 + (n % 8), 7 * (n - 600), CAST(NULL AS int), 850.00 + 137.45 * (n - 600), 0.00, CAST(NULL AS int), 1 FROM generate_series(601, 615) n
  UNION ALL
  SELECT n, 1 + (n % 8), -5 * (n - 615), NULL, 420.00 + 95.10 * (n - 615), 0.00, NULL, 1 FROM generate_series(616, 625) n
  UNION ALL
  SELECT n, 1 + (n % 8), -3 * (n - 625), -3 * (n - 625) - 1, 1300.00 + 210.00 * (n - 625), 1300.00 + 210.00 * (n - 625), 2, 1
    FROM generate_series(626, 633) n
  UNION ALL SELECT 634, 3, -20, -10, 990.00, 990.00, 3, 1
  UNION ALL SELECT 635, 6, 45, NULL, 12500.00, 0.00, NULL, 9601
  UNION ALL SELECT 636, 7, -12, NULL, 3800.00, 0.00, NULL, 9602
  UNION ALL SELECT n, n - 636, 14 + n - 637, NULL, 2150.00, 0.00, NULL, 1 FROM generate_series(637, 639) n
  UNION ALL SELECT 640, NULL, 21, NULL, 4500.00, 0.00, NULL, 1)
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor,
       valor_recebido, data_baixa, codigo_tipo_baixa, usuario_baixa, origem, manual, codigo_empenho, sequencial_especie_titulo,
       codigo_especie, codigo_indice, codigo_representante, multa, mora_diaria, desconto, comissao, usuario_criacao, data_criacao)
SELECT 9000 + t.n, CASE WHEN t.n = 640 THEN 'ALUGUEL-12' ELSE 'D' || (9000 + t.n) || '-1' END, 1, 1, 1,
       t.cliente, 237, 1, h.d - interval '30 days', h.d + t.vence * interval '1 day', h.d + t.vence * interval '1 day', t.valor,
       t.recebido, h.d + t.baixa * interval '1 day', t.tipo_baixa, CASE WHEN t.baixa IS NOT NULL THEN 'VELMO_LOGIN' END,
       CASE WHEN t.n = 640 THEN 'D' ELSE 'F' END, CASE WHEN t.n = 640 THEN 1 ELSE 0 END,
       CASE WHEN t.n = 640 THEN 1103 WHEN t.indice <> 1 THEN 1102 ELSE 1101 END,
       CASE WHEN t.n = 640 THEN 9603 ELSE 9601 END, CASE WHEN t.n = 640 THEN 'REC' ELSE 'DM' END,
       t.indice, CASE WHEN t.cliente IS NULL THEN NULL ELSE 1 END, 2, 0.15, 0, 0, 'VELMO_LOGIN', h.d - interval '30 days'
  FROM t CROSS JOIN hoje h;

-- Titles of notes: one link, and 9615 split over two notes.
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida)
SELECT x.t, n.sequencial_pedido, n.sequencial_nota_saida
  FROM (VALUES (9601, 1115), (9602, 1116), (9615, 1118), (9615, 1119)) x (t, nota)
  JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = x.nota;

INSERT INTO velmo_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso, usuario_criacao, origem, valor_boleto)
SELECT t, 'Boleto_' || t || '.pdf', decode('255044462d312e340a', 'hex'), 'VELMO_LOGIN', 'A', 2150.00
  FROM (VALUES (9637), (9638)) x (t);
INSERT INTO velmo_fin.titulo_receb_inconsistencia (sequencial_titulo_receber, mensagem) VALUES
  (9639, 'Cliente sem endereço de cobrança cadastrado.'),
  (9639, 'Conta corrente do título sem convênio de cobrança.');

-- Company 2: one open, one overdue.
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, origem,
       manual, codigo_empenho, sequencial_especie_titulo, codigo_especie, codigo_indice, usuario_criacao)
SELECT 9641 + k, 'S' || (9641 + k) || '-1', 1, 2, 2, 6, 237, 1, d - interval '20 days', d + (10 - 20 * k) * interval '1 day',
       d + (10 - 20 * k) * interval '1 day', 6100.00 + k * 900, 'F', 0, 1101, 9601, 'DM', 1, 'VELMO_LOGIN'
  FROM (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d) h CROSS JOIN (VALUES (0), (1)) y (k);

-- New titles take keys past the demo's.
SELECT setval('velmo_fin.sq_titulo_receber',
              CAST(GREATEST((SELECT max(sequencial_titulo_receber) FROM velmo_fin.titulo_receber),
                            (SELECT last_value FROM velmo_fin.sq_titulo_receber)) AS bigint));
