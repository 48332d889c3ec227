-- The receivable titles as the title list shows them, on customers and notes of their own
-- (customers 9651-9658, notes 9601-9643 numbered 601-643) so that no credit check or note screen of the other
-- demo rows meets them: company 1 gets 40 titles dated from today, open (9601-9615), overdue (9616-9625),
-- settled (9626-9633), cancelled (9634), one in dollars (9635) and one in euros (9636, overdue),
-- two meant for slips (9637, 9638; the slip table itself stays empty, as the billing runs
-- expect it), one whose slip failed twice (9639), one without customer (9640, named by its
-- account) and one of two notes (9615). The demo login sees every title.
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

-- The titles' customers: copies of the demo's first eight, under names of their own.
INSERT INTO velmo_fin.cliente
SELECT (jsonb_populate_record(NULL::velmo_fin.cliente, to_jsonb(c) || jsonb_build_object(
         'codigo_cliente', 9650 + c.codigo_cliente, 'razao_social', l.razao, 'nome_fantazia', l.fantasia, 'cgc', l.cgc,
         'inscricao_estadual', CAST(96000000 + c.codigo_cliente AS varchar)))).*
  FROM velmo_fin.cliente c
  JOIN (VALUES (1, 'Mercearia Vila Rica Ltda', 'Vila Rica', '96.107.411/0001-50'),
               (2, 'Açougue Boa Carne Ltda', 'Boa Carne', '96.114.422/0001-67'),
               (3, 'Supermercado Três Irmãos Ltda', 'Três Irmãos', '96.121.433/0001-74'),
               (4, 'Churrascaria Brasa Viva Ltda', 'Brasa Viva', '96.128.444/0001-86'),
               (5, 'Mercado Central de Toledo Ltda', 'Central Toledo', '96.135.455/0001-93'),
               (6, 'Distribuidora Paulistana de Carnes S.A.', 'Paulistana Carnes', '96.142.466/0001-09'),
               (7, 'Cantina Nonna Rosa Ltda', 'Nonna Rosa', '96.149.477/0001-02'),
               (8, 'Casa de Carnes São Jorge Ltda', 'São Jorge', '96.156.488/0001-10')) l (k, razao, fantasia, cgc)
    ON l.k = c.codigo_cliente;

-- The other demo titles get the account and species the list needs, and the demo clerk as
-- their creator (the column is the list's own, read by nothing else).
UPDATE velmo_fin.titulo_receber
   SET codigo_empenho = COALESCE(codigo_empenho, 1101), sequencial_especie_titulo = COALESCE(sequencial_especie_titulo, 9601),
       usuario_criacao = 'VELMO_LOGIN'
 WHERE sequencial_titulo_receber < 9600;

WITH hoje AS (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d),
t (n, cliente, vence, baixa, valor, recebido, tipo_baixa, indice) AS (
  SELECT n, 9651 + (n % 8), 7 * (n - 600), CAST(NULL AS int), 850.00 + 137.45 * (n - 600), 0.00, CAST(NULL AS int), 1 FROM generate_series(601, 615) n
  UNION ALL
  SELECT n, 9651 + (n % 8), -5 * (n - 615), NULL, 420.00 + 95.10 * (n - 615), 0.00, NULL, 1 FROM generate_series(616, 625) n
  UNION ALL
  SELECT n, 9651 + (n % 8), -3 * (n - 625), -3 * (n - 625) - 1, 1300.00 + 210.00 * (n - 625), 1300.00 + 210.00 * (n - 625), 2, 1
    FROM generate_series(626, 633) n
  UNION ALL SELECT 634, 9653, -20, -10, 990.00, 990.00, 3, 1
  UNION ALL SELECT 635, 9656, 45, NULL, 12500.00, 0.00, NULL, 9601
  UNION ALL SELECT 636, 9657, -12, NULL, 3800.00, 0.00, NULL, 9602
  UNION ALL SELECT n, 9650 + n - 636, 14 + n - 637, NULL, 2150.00, 0.00, NULL, 1 FROM generate_series(637, 639) n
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

INSERT INTO velmo_fin.titulo_receb_inconsistencia (sequencial_titulo_receber, mensagem) VALUES
  (9639, 'Cliente sem endereço de cobrança cadastrado.'),
  (9639, 'Conta corrente do título sem convênio de cobrança.');

-- Company 2: one open, one overdue.
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, origem,
       manual, codigo_empenho, sequencial_especie_titulo, codigo_especie, codigo_indice, usuario_criacao)
SELECT 9641 + k, 'S' || (9641 + k) || '-1', 1, 2, 2, 9656, 237, 1, d - interval '20 days', d + (10 - 20 * k) * interval '1 day',
       d + (10 - 20 * k) * interval '1 day', 6100.00 + k * 900, 'F', 0, 1101, 9601, 'DM', 1, 'VELMO_LOGIN'
  FROM (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d) h CROSS JOIN (VALUES (0), (1)) y (k);

-- Every billed title comes of a note of its own (same key; numbered below the billing's own
-- numbers, which go on from the highest), on no load; 9615 of two
-- (the second, 9643, carries part of its value). The rent title 9640 comes of none.
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie, codigo_empresa, codigo_cliente, data_emissao,
       valor_total)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber - 9000, 'NF', '1', t.codigo_empresa, t.codigo_cliente, t.data_emissao,
       CASE WHEN t.sequencial_titulo_receber = 9615 THEN 1500.00 ELSE t.valor END
  FROM velmo_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 9601 AND 9642 AND t.origem = 'F'
UNION ALL
SELECT 9643, 643, 'NF', '1', 1, t.codigo_cliente, t.data_emissao, t.valor - 1500.00
  FROM velmo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = 9615;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber
  FROM velmo_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 9601 AND 9642 AND t.origem = 'F'
UNION ALL SELECT 9615, 9643;

-- New titles take keys past the demo's.
SELECT setval('velmo_fin.sq_titulo_receber',
              CAST(GREATEST((SELECT max(sequencial_titulo_receber) FROM velmo_fin.titulo_receber),
                            (SELECT last_value FROM velmo_fin.sq_titulo_receber)) AS bigint));
