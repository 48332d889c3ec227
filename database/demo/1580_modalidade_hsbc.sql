-- The film supplier's title that has a line per bank tab gets HSBC's: a social-security guide
-- ("Arrecadação de Tributos Federais"), so the HSBC tab opens with its INSS payment code.
INSERT INTO velmo_fin.banco (codigo_banco, nome, nome_reduzido, ativo) VALUES (399, 'HSBC Bank Brasil S.A.', 'HSBC', '1')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = COALESCE(remessa_pagamento_eletronico, 'c:\pagfor\remessa'),
       leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco = 399;

INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
       modalidade_pagamento, descricao_modalidade, codigo_indice, finalidade_doc, codigo_banco_fornecedor, tipo_conta,
       id_parametro_pagamento_inss, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (99781, 99511, 812.40, 399, '34', 'Arrecadação de Tributos Federais', 1, '95', 399, '1', 99501,
        'Plásticos Vale do Iguaçu Ltda', 'J', '76543210000188')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
