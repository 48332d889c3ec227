-- A payable title of a film supplier, paid at Banco do Brasil and Itaú in forms
-- that lay the modality screen out each its own way: a federal tax (DARF) without bar code, a
-- bill with FGTS and a slip of another bank. Banco do Brasil and Itaú send electronic payment
-- files, so a clerk may choose them as paying banks.
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'c:\pagfor\remessa'
 WHERE codigo_banco IN (1, 341) AND remessa_pagamento_eletronico IS NULL;

INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa)
VALUES (99511, 99511, 'Plásticos Vale do Iguaçu Ltda', 'Vale do Iguaçu', 1)
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, tipo_conta, codigo_banco,
                                  codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente)
VALUES (99511, 99511, 'Plásticos Vale do Iguaçu Ltda', 'J', '76543210000188', '1', 341, '0912', '3', '22431', '8')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, parcela, codigo_empresa_local, codigo_fornecedor,
                                    data_emissao, data_vencimento, valor, observacao)
VALUES (99511, 'NF 88190', 1, 1, 99511, date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()) + interval '25 days',
        2100.00, 'Filme termoencolhível e impostos da compra')
ON CONFLICT (id_titulo_pagar) DO NOTHING;

INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
       modalidade_pagamento, descricao_modalidade, codigo_indice, tipo_contribuinte, id_contribuinte, nome_contribuinte,
       codigo_receita_tributo, exercicio, finalidade_doc, pagamento_fgts, id_fgts, codigo_banco_fornecedor,
       razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor_receita_bruta_acumulada, valor_outras_entidades)
VALUES
  (99511, 99511, 700.00, 1, '16', 'Tributo - DARF Normal', 1, 1, '76543210000188', 'Plásticos Vale do Iguaçu Ltda',
   '0220', '30112026', '98', 0, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (99512, 99511, 500.00, 1, '11', 'Pagamento de Contas e Tributos com Código de Barras', 1, 2, NULL, NULL,
   NULL, NULL, '98', 1, '100200300', NULL, 'Plásticos Vale do Iguaçu Ltda', 'J', '76543210000188', 0, 0),
  (99513, 99511, 900.00, 341, '30', 'PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ', 1, NULL, NULL, NULL,
   NULL, NULL, '20', 0, NULL, 341, 'Plásticos Vale do Iguaçu Ltda', 'J', '76543210000188', 0, 0)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
