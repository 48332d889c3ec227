-- A payable title of company 1 paid in three lines: a Banco do Brasil slip, an Itaú PIX
-- transfer and a Bradesco CNAB 240 account credit. Its supplier keeps no account of its own:
-- the account lines show come from its entity's active account.

INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa)
VALUES (99501, 99501, 'Distribuidora de Embalagens Serra Azul Ltda', 'Serra Azul', 1)
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, tipo_conta, tipo_chave, chave_pix)
VALUES (99501, 99501, 'Distribuidora de Embalagens Serra Azul Ltda', 'J', '12345678000195', '1', '03', '12345678000195')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO velmo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, digito_agencia,
                                               conta, digito_conta, tipo_conta, ativa)
VALUES (99501, 99501, 237, '3381', '2', '45102', '7', '1', 1)
ON CONFLICT (id_conta_corrente_entidade) DO NOTHING;

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, parcela, codigo_empresa_local, codigo_fornecedor,
                                    data_emissao, data_vencimento, valor, observacao, observacao_pagfor)
VALUES (99501, 'NF 88120', 1, 1, 99501, date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()) + interval '20 days',
        1500.00, 'Embalagens a vácuo', 'Pagamento de embalagens')
ON CONFLICT (id_titulo_pagar) DO NOTHING;

INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
       modalidade_pagamento, descricao_modalidade, codigo_indice, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
       codigo_banco_fornecedor, tipo_conta, finalidade_doc, codigo_barra_boleto, linha_digitavel_boleto, data_vencimento_boleto,
       tipo_chave, chave_pix, valor_receita_bruta_acumulada, pagamento_fgts, valor_outras_entidades)
VALUES
  (99501, 99501, 600.00, 1, '31', 'Pagamento de Títulos de outros Bancos', 1, 'Distribuidora de Embalagens Serra Azul Ltda', 'J',
   '12345678000195', 237, '1', '98', '23799755200000600003381260007827130006330500',
   '237933812860007827136950000633059755200000600', date_trunc('day', velmo.sysdate()) + interval '20 days', NULL, NULL, 0, 0, 0),
  (99502, 99501, 400.00, 341, '45', 'PIX TRANSFERÊNCIA', 1, 'Distribuidora de Embalagens Serra Azul Ltda', 'J',
   '12345678000195', NULL, '01', '20', NULL, NULL, NULL, '03', '12345678000195', 0, 0, 0),
  (99503, 99501, 500.00, 237, '01', 'Crédito em Conta Corrente' || chr(9), 1, 'Distribuidora de Embalagens Serra Azul Ltda', 'J',
   '12345678000195', NULL, '1', '01', NULL, NULL, NULL, NULL, NULL, 0, 0, 0)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO velmo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao)
VALUES (99501, '2100', 'Empresas em geral - CNPJ')
ON CONFLICT (id_parametro_pagamento_inss) DO NOTHING;
