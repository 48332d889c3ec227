-- The film supplier's title is also paid through Banco Real, Unibanco, Citibank, Itaú (PIX),
-- Santander and Bradesco's CNAB 240 layout, one line each, so each of those tabs opens on a form
-- chosen from its list. The banks send electronic payment files; the title's amount covers the
-- new lines.
INSERT INTO velmo_fin.banco (codigo_banco, nome, nome_reduzido, ativo) VALUES
  (33, 'Banco Santander (Brasil) S.A.', 'Santander', '1'), (356, 'Banco Real S.A.', 'Real', '1'),
  (409, 'Unibanco - União de Bancos Brasileiros S.A.', 'Unibanco', '1'), (745, 'Banco Citibank S.A.', 'Citibank', '1')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = COALESCE(remessa_pagamento_eletronico, 'c:\pagfor\remessa'),
       leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (33, 356, 409, 745);

UPDATE velmo_mat.fornecedor SET tipo_chave = COALESCE(tipo_chave, '03'), chave_pix = COALESCE(chave_pix, '76543210000188')
 WHERE codigo_fornecedor = 99511;

INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
       modalidade_pagamento, descricao_modalidade, codigo_indice, tipo_contribuinte, finalidade_doc, codigo_compensacao,
       numero_parcela_notificacao, codigo_filial, codigo_banco_fornecedor, codigo_agencia_fornecedor,
       digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_chave, chave_pix,
       razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, pagamento_fgts)
VALUES
  (99421, 99511, 150.00, 356, '27', 'Tributo - DPVAT SP', 1, 2, '22', NULL, '5', NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, 0),
  (99422, 99511, 120.00, 409, '02', 'Crédito em Conta Corrente do Unibanco', 1, NULL, '2', '5', NULL, NULL, 409,
   '0331', '2', '104455', '6', NULL, NULL, 'Plásticos Vale do Iguaçu Ltda', 'J',
   '76543210000188', 0),
  (99423, 99511, 100.00, 745, '073', 'Cheque administrativo', 1, NULL, NULL, NULL, NULL, '001', NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, 'Plásticos Vale do Iguaçu Ltda', 'J', '76543210000188', 0),
  (99424, 99511, 180.00, 341, '45', 'PIX TRANSFERÊNCIA', 1, 2, '20', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '03', '76543210000188', 'Plásticos Vale do Iguaçu Ltda', 'J', '76543210000188', 0),
  (99425, 99511, 160.00, 33, '01', 'Crédito em Conta Corrente', 1, NULL, '20', '000', NULL, NULL, 33,
   '2271', '0', '13009921', '4', NULL, NULL, 'Plásticos Vale do Iguaçu Ltda', 'J',
   '76543210000188', 0),
  (99426, 99511, 90.00, 237, '25', E'Tributo - IPVA\t', 1, 2, '01', NULL, '1', NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, 0)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

UPDATE velmo_fin.titulo_pagar SET valor = 2900.00 WHERE id_titulo_pagar = 99511 AND valor = 2100.00;
