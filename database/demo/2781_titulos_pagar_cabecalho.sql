-- For the payable header and amounts: a title in US dollars (the first foreign currency: its
-- exchange panel shows) and one in euros (its "Cotação Dia" line shows too), each with a closing
-- date and rate; a blocked supplier, whose code the header refuses; and a supply contract of
-- another supplier, which a contract title of Frio Sul refuses.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES
  (27811, 27811, 'Charqueada Pampa Ltda', 'Pampa', 1), (27812, 27812, 'Transportes Coxilha Ltda', 'Coxilha', 1);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, bloqueado)
  VALUES (27811, 27811, 'Charqueada Pampa Ltda', 'Pampa', 'J', '60.701.190/0001-04', 'A', 1),
         (27812, 27812, 'Transportes Coxilha Ltda', 'Coxilha', 'J', '33.000.167/0001-01', 'A', 0);
INSERT INTO velmo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (27811, 'Fornecimento', 'FO') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, numero_contrato, descricao,
       data_inicio, data_fim, valor)
  VALUES (27811, 27811, 1, 27812, 'CT-2781', 'Fretes de gado', current_date - 30, current_date + 330, 36000.00);

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento,
       situacao_aprovacao, usuario_criacao, observacao, data_fechamento_cambio, valor_fechamento_cambio, pedido_cheque) VALUES
  (27811, 1, 1, 25502, 'US-2781', '.', 'D', 26801, current_date - 2, current_date + 28, current_date + 28, 2500.00, 9601, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Tripas importadas', current_date - 2, 5.4100, 0),
  (27812, 1, 1, 25502, 'EU-2782', '.', 'D', 26801, current_date - 1, current_date + 40, current_date + 40, 1800.00, 9602, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Envoltórios importados', current_date - 1, 5.9700, 0);
