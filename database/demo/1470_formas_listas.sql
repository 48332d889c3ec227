-- A title of the film supplier paid through Banrisul by a PIX transfer to its registered
-- e-mail key and through Sofisa by a TED, so both tabs open on a form of their own lists.
INSERT INTO velmo_fin.banco (codigo_banco, nome, nome_reduzido, ativo) VALUES
  (41, 'Banco do Estado do Rio Grande do Sul S.A.', 'Banrisul', '1'), (637, 'Banco Sofisa S.A.', 'Sofisa', '1')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = COALESCE(remessa_pagamento_eletronico, 'c:\pagfor\remessa'),
       leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (41, 637);

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, parcela, codigo_empresa_local, codigo_fornecedor,
                                    data_emissao, data_vencimento, valor, observacao)
VALUES (99751, 'NF 88311', 1, 1, 99511, date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()) + interval '20 days',
        640.00, 'Bobinas de filme, pagas pelo Banrisul e pelo Sofisa')
ON CONFLICT (id_titulo_pagar) DO NOTHING;

INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
       modalidade_pagamento, descricao_modalidade, codigo_indice, tipo_contribuinte, finalidade_doc, finalidade_ted,
       comp_tipo_servico, indicativo_forma_pagamento, codigo_compensacao, codigo_banco_fornecedor, codigo_agencia_fornecedor,
       digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_chave, chave_pix,
       razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, pagamento_fgts)
VALUES
  (99751, 99751, 400.00, 41, '45', 'Transferências via PIX', 1, NULL, '20', '5', '01', '01', '009', NULL, NULL, NULL, NULL, NULL,
   '02', 'FINANCEIRO@VALEDOIGUACU.COM.BR', 'Plásticos Vale do Iguaçu Ltda', 'J', '76543210000188', 0),
  (99752, 99751, 240.00, 637, '41', 'TED - Outra Titularidade', 1, NULL, '20', '5', '01', '01', '018', 341, '0912', '3',
   '22431', '8', NULL, NULL, 'Plásticos Vale do Iguaçu Ltda', 'J', '76543210000188', 0)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
