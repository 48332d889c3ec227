-- Demo data of the settlement screen of a goods return: the demo's first customer (whom the
-- return wizard pays back) has three open titles of company 1, and the current month holds one
-- direct, one bank, one cheque and one conversion settlement of that customer's titles.
WITH h AS (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d),
-- The titles go in open; their receipts below settle them.
t (k, vence, valor) AS (VALUES
  (16301, -10, 1850.00), (16302, 12, 2400.00), (16303, 40, 980.50),
  (16311, -2, 640.00), (16312, -3, 1200.00), (16313, -4, 715.30),
  (16314, -5, 500.00), (16315, -5, 300.00), (16316, 30, 800.00))
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor,
       valor_recebido, codigo_especie, codigo_indice, multa, mora_diaria, origem)
SELECT t.k, 'LQ' || t.k || '-1', 1, 1, 1, 1, 237, 1, h.d - interval '35 days', h.d + t.vence * interval '1 day',
       h.d + t.vence * interval '1 day', t.valor, 0, 'DM', 1, 2, 0.20, 'F'
  FROM t CROSS JOIN h;

-- Direct (cash) settlement of 16311.
INSERT INTO velmo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
       data_recebimento, usuario, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
SELECT 16321, 16311, 1, CAST(date_trunc('month', velmo.sysdate()) AS timestamp(0)), 'VELMO_LOGIN', 640.00, 0, 0, 0, 0, 640.00;

-- Bank settlement of 16312 by a deposit.
INSERT INTO velmo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,
       documento, data, valor, codigo_historico)
SELECT 16331, 4701, 'DEP', 16331, CAST(date_trunc('month', velmo.sysdate()) AS timestamp(0)), 1200.00, 101;
INSERT INTO velmo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario,
       codigo_tipo_baixa, data_recebimento, usuario, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
SELECT 16332, 16312, 16331, 2, CAST(date_trunc('month', velmo.sysdate()) AS timestamp(0)), 'VELMO_LOGIN', 1200.00, 0, 0, 0, 0, 1200.00;

-- Cheque settlement of 16313 by a pre-dated cheque.
INSERT INTO velmo_fin.cheque_pre (sequencial_cheque_pre, codigo_cliente, numero_cheque, vencimento, valor, codigo_empresa_local)
SELECT 16341, 1, 851204, CAST(date_trunc('month', velmo.sysdate()) AS timestamp(0)) + interval '1 day', 715.30, 1;
INSERT INTO velmo_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, codigo_tipo_baixa,
       data_recebimento, usuario, numero_cheque, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
SELECT 16342, 16313, 4, CAST(date_trunc('month', velmo.sysdate()) AS timestamp(0)), 'VELMO_LOGIN', 851204,
       715.30, 0, 0, 0, 0, 715.30;
INSERT INTO velmo_fin.link_recebimento_cheque (sequencial_cheque_pre, sequencial_recebimento_cheque) VALUES (16341, 16342);

-- Conversion of 16314 and 16315 into the new title 16316.
INSERT INTO velmo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)
SELECT 16351, CAST(date_trunc('month', velmo.sysdate()) AS timestamp(0)) , 1;
INSERT INTO velmo_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino) VALUES
  (16351, 16314, 16316), (16351, 16315, 16316);
INSERT INTO velmo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
       data_recebimento, usuario, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
SELECT 16352 + o.i, o.titulo, 6, CAST(date_trunc('month', velmo.sysdate()) AS timestamp(0)) , 'VELMO_LOGIN',
       o.valor, 0, 0, 0, 0, o.valor
  FROM (VALUES (0, 16314, 500.00), (1, 16315, 300.00)) o(i, titulo, valor);

-- The demo clerk may cancel settlements.
UPDATE velmo_rh.funcionario SET cancelar_liquidacao = 1 WHERE upper(username) = upper(session_user);
