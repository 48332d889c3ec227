-- Demo data of settling titles by type: the bank type deposits into the Bradesco account under
-- "DEPÓSITO EM CONTA"; company 1 routes fine and interest to surcharge 1 and the early-payment
-- discount and the rebate to discount 1, each with its ledger account; card-link titles may not
-- be settled in cash.
INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
  (17001, 1, 33011, 'Juros e Multas Recebidos'), (17002, 1, 33012, 'Descontos Concedidos')
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
UPDATE velmo_fin.parametros
   SET rec_acrescimo1 = 17001, rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1,
       rec_desconto1 = 17002, rec_desconto1_desconto_ate = 1, rec_desconto1_abatimento = 1
 WHERE codigo_empresa = 1;
UPDATE velmo_fin.tipo_baixa SET sequencial_conta_corrente = 4701, codigo_historico_bancario = 101 WHERE codigo_tipo_baixa = 2;
UPDATE velmo_fis.empresa SET codigo_historico_recebimento = 101 WHERE codigo_empresa = 1;
INSERT INTO velmo_fin.tipo_baixa_especie_cobranca (id_especie_cobranca, codigo_tipo_baixa)
SELECT 4661, 1 WHERE EXISTS (SELECT 1 FROM velmo_fin.especie_cobranca WHERE id_especie_cobranca = 4661);
