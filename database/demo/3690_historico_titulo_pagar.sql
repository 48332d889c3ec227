-- The payment history and the occurrences of payable titles of company 1: "HP-3690", in US
-- dollars, with a payment through account 45120 and a payment that was reversed; the advance
-- "HP-3691" of 1.000,00 partly offset (300,00 paid "HP-3692" and 150,00 went to a note's due
-- date: balance 550,00); two title-updating occurrences on "HP-3690", the older with an
-- observation of 1.000 characters.
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento,
       situacao_aprovacao, usuario_criacao, observacao, pedido_cheque) VALUES
  (3690, 1, 1, 25502, 'HP-3690', 'B-3690', 'D', 26801, current_date - 10, current_date + 20, current_date + 20, 500.00, 9601,
   0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Importação de embalagens', 0),
  (3691, 1, 1, 25502, 'HP-3691', '.', 'A', 26801, current_date - 9, current_date + 5, current_date + 5, 1000.00, 1,
   0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Adiantamento de fretes', 0),
  (3692, 1, 1, 25502, 'HP-3692', '.', 'D', 26801, current_date - 7, current_date + 3, current_date + 3, 300.00, 1,
   0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Frete pago com o adiantamento', 0);
INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor, observacao)
  VALUES (3691, 3691, 14, 1000.00, 'Fretes adiantados');
INSERT INTO velmo_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
       sequencial_titulo_adiantamento, valor_pago) VALUES (3691, 3692, 3691, 300.00);
INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, data_vencimento, valor, valor_pago)
  VALUES (3691, 3691, current_date - 2, 150.00, 150.00);

INSERT INTO velmo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,
       documento, data, valor, data_conciliacao) VALUES
  (3690, 4701, 'DEB', '3690', current_date - 8, 1086.42, current_date - 7),
  (3691, 4701, 'DEB', '3691', current_date - 6, 543.21, NULL),
  (3692, 4701, 'CRE', '3692', current_date - 4, 543.21, NULL);
INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, valor_liquido,
       acrescimo1, desconto1, codigo_tipo_baixa, usuario, data_criacao, sequencial_movimento_bancario, moeda_pagamento,
       valor_cotacao, observacao) VALUES
  (3690, 3690, current_date - 8, 200.00, 200.00, 0, 0, 2, 'VELMO_LOGIN', current_date - 8, 3690, 9601, 5.4321, 'Primeira remessa');
INSERT INTO velmo_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_estornado, sequencial_movimento_gerado, data,
       usuario, data_criacao, observacao) VALUES (3690, 3691, 3692, current_date - 4, 'VELMO_LOGIN', current_date - 4, 'Pago em duplicidade');
INSERT INTO velmo_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento, sequencial_titulo_pagar,
       data_pagamento, codigo_tipo_baixa, usuario, data_criacao, valor_bruto, valor_liquido, moeda_pagamento, valor_cotacao, observacao)
  VALUES (3690, 3690, 3690, current_date - 6, 2, 'VELMO_LOGIN', current_date - 6, 100.00, 100.00, 9601, 5.4321, 'Segunda remessa');

INSERT INTO velmo_fin.ocorrencia_pagar (id_ocorrencia_pagar, codigo, descricao, tipo_complemento, complemento, campo_modificacao,
       atualiza_titulo) VALUES
  (3690, 'PRV', 'Prorrogação de Vencimento', 'D', '1', NULL, 1),
  (3691, 'ANT', 'Alteração do Número do Título', 'C', '1', 'U', 1),
  (3692, 'AVF', 'Aviso ao Fornecedor', NULL, '0', NULL, 0),
  (3693, 'NBC', 'Número do Título no Banco', 'C', '1', 'R', 0),
  (3694, 'CAN', 'Cancelamento de Protesto', 'V', '1', NULL, 0);
INSERT INTO velmo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario,
       complemento, observacao, data_criacao) VALUES
  (3690, 3690, 3690, current_date - 3, 'VELMO_LOGIN', '15012027', rpad('Prorrogado a pedido do fornecedor. ' || repeat('Negociação registrada. ', 50), 1000),
   current_date - 3 + time '09:00'),
  (3691, 3691, 3690, current_date - 1, 'VELMO_LOGIN', 'HP-3690', 'Número conferido com a fatura.', current_date - 1 + time '10:30');
SELECT setval('velmo_fin.sq_historico_ocorrencia', CAST(greatest((SELECT max(id_historico_ocorrencia) FROM velmo_fin.historico_ocorrencia), 3719) AS bigint));

-- The demo's conversion of "OR-2685" into "OR-2686": its number, date and value.
INSERT INTO velmo_fin.conversao_titulo_pagar (sequencial_conversao, data, valor, usuario)
  VALUES (26801, current_date - 10, 600.00, 'VELMO_LOGIN') ON CONFLICT DO NOTHING;
UPDATE velmo_fin.item_conversao_pagar SET valor = 600.00 WHERE id_item_conversao_pagar = 26801;
