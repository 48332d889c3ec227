-- Payable titles of company 1 of every origin, for the title screen's tabs and locks: a purchase
-- note's instalment with its note, a contract's, an advance, a forecast, a conversion and its
-- destination, a payroll item, a retained tax, and a title with a cheque already requested. The
-- note's title has two payment lines and a cost line; the conversion's destination and the
-- approved note title show their optional tabs.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES
  (26801, 26801, 'Frio Sul Armazéns Ltda', 'Frio Sul', 1);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao)
  VALUES (26801, 26801, 'Frio Sul Armazéns Ltda', 'Frio Sul', 'J', '45.723.174/0001-10', 'A');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, valor_total, situacao)
  VALUES (26801, 1, 26801, '1', 'NF', current_date - 6, current_date - 5, 26801, 1800.00, 'A');
INSERT INTO velmo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (26801, 'Locação', 'L') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, numero_contrato, descricao,
       data_inicio, data_fim, valor)
  VALUES (26801, 26801, 1, 26801, 'CT-2680', 'Locação de câmara fria', current_date - 60, current_date + 300, 12000.00);

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento,
       situacao_aprovacao, usuario_criacao, observacao, sequencial_nota_entrada, id_contrato, sequencial_tributacao_entrada,
       pedido_cheque) VALUES
  (26801, 1, 1, 25501, 'OR-2681', '.', 'M', 26801, current_date - 6, current_date + 24, current_date + 24, 1800.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'A', 'VELMO_LOGIN', 'Nota 26801', 26801, NULL, NULL, 0),
  (26802, 1, 1, 25501, 'OR-2682', '.', 'T', 26801, current_date - 2, current_date + 28, current_date + 28, 1000.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Contrato CT-2680', NULL, 26801, NULL, 0),
  (26803, 1, 1, 25501, 'OR-2683', '.', 'A', 26801, current_date - 1, current_date + 5, current_date + 5, 500.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Adiantamento', NULL, NULL, NULL, 0),
  (26804, 1, 1, 25502, 'OR-2684', '.', 'P', 26801, current_date, current_date + 45, current_date + 45, 2500.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'A', 'VELMO_LOGIN', 'Previsão de compra', NULL, NULL, NULL, 0),
  (26805, 1, 1, 25502, 'OR-2685', '.', 'O', 26801, current_date - 10, current_date + 20, current_date + 20, 600.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Convertido', NULL, NULL, NULL, 0),
  (26806, 1, 1, 25502, 'OR-2686', '.', 'D', 26801, current_date - 10, current_date + 50, current_date + 50, 600.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Destino da conversão', NULL, NULL, NULL, 0),
  (26807, 1, 1, 25502, 'OR-2687', '.', 'L', 26801, current_date - 3, current_date + 2, current_date + 2, 3200.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Folha de dezembro', NULL, NULL, NULL, 0),
  (26808, 1, 1, 25502, 'OR-2688', '.', 'D', 26801, current_date - 4, current_date + 16, current_date + 16, 95.40, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'ISS retido', NULL, NULL, 26801, 0),
  (26809, 1, 1, 25502, 'OR-2689', '.', 'D', 26801, current_date - 4, current_date + 11, current_date + 11, 410.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Cheque pedido', NULL, NULL, NULL, 1);

INSERT INTO velmo_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_pagar_origem,
       sequencial_titulo_pagar_destino) VALUES (26801, 26801, 26805, 26806);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento,
       descricao_modalidade, codigo_indice) VALUES
  (26801, 26801, 1000.00, '01', 'Crédito Conta Corrente', 1), (26802, 26801, 800.00, '01', 'Crédito Conta Corrente', 1);
INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor, observacao)
  VALUES (26801, 26801, 14, 1800.00, 'Embalagens da nota 26801');
INSERT INTO velmo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (26801, 'C', 'VELMO_LOGIN', current_date - 6), (26801, 'A', 'VELMO_LOGIN', current_date - 5),
  (26804, 'A', 'VELMO_LOGIN', current_date);
-- Company 1's titles need two approvals: the approval history shows.
UPDATE velmo_fin.parametros SET qtde_aprovacao_financeira = 2 WHERE codigo_empresa = 1;
