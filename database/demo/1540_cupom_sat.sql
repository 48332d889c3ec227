-- A point-of-sale station of company 1 whose SAT is reached through the document server at
-- 127.0.0.1:18952, and a coupon in typing of three items paid by card and in cash with change.
INSERT INTO velmo_pdv.parametros (codigo_empresa, sat_delimitador, cnpj_software_house, identificacao_ambiente_nfce)
VALUES (1, '|', '16716114000172', 2)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO velmo_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (1, 59) ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, sat_ip, sat_porta, sat_serie, sat_versao, sat_sign_ac,
       nfce_impressora, forma_impressao)
VALUES (1, 1, 'Caixa 01 - Loja da fábrica', '127.0.0.1', '18952', '900004019', '0.08',
        'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT', 'Térmica Caixa 01', 'E');

INSERT INTO velmo_pdv.cidade (codigo_cidade, descricao, codigo_ibge) VALUES (1, 'SÃO PAULO', 3550308);
INSERT INTO velmo_pdv.cep (cep, logradouro, bairro, codigo_cidade, uf) VALUES ('01310100', 'Avenida Paulista', 'Bela Vista', 1, 'SP');
INSERT INTO velmo_pdv.cliente (codigo_cliente, razao_social, cpf_cnpj, endereco, numero, bairro, cep, codigo_cidade)
VALUES (1, 'Churrascaria Fogo de Chão Paulista Ltda', '11222333000181', 'Avenida Paulista', '1578', 'Bela Vista', '01310100', 1);

INSERT INTO velmo_pdv.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, codigo_cest)
VALUES (1, '0201.30.00', '17.084.00'), (2, '1601.00.00', '17.077.00');
INSERT INTO velmo_pdv.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_classificacao_fiscal)
VALUES (1, '10045', 'Picanha bovina resfriada', 'KG', 1),
       (2, '10112', 'Contra-filé bovino resfriado', 'KG', 1),
       (3, '20310', 'Linguiça toscana nº 1', 'KG', 2);
INSERT INTO velmo_pdv.forma_pagamento (codigo_forma_pagamento, descricao, codigo_forma_pgto_sefaz)
VALUES (1, 'Dinheiro', '01'), (2, 'Cartão de crédito', '03'), (3, 'Cartão de débito', '04'), (4, 'PIX', '17');

INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, codigo_cliente, cpf, valor_troco,
       valor_aproximado_tributos, valor_total_tributos, situacao, criacao_user)
VALUES (1, 1, 1, 1201, 1, '11222333000181', 4.35, 38.72, 38.72, 'D', 'VELMO');
INSERT INTO velmo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao, quantidade,
       valor_unitario, valor_desconto, valor_aproximado_tributos, origem, icms_cst, icms_aliquota, pis_cst, pis_base_calculo,
       pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor)
VALUES (1, 1, 1, 1, '5102', 1.2350, 79.90, 0, 17.76, '0', '000', 18.00, '01', 98.68, 1.65, 1.63, '01', 98.68, 7.60, 7.50),
       (2, 1, 2, 2, '5102', 0.8900, 64.50, 2.00, 10.40, '0', '000', 18.00, '01', 55.41, 1.65, 0.91, '01', 55.41, 7.60, 4.21),
       (3, 1, 3, 3, '5405', 1.0000, 32.90, 0, 10.56, '0', '060', NULL, '04', NULL, NULL, NULL, '04', NULL, NULL, NULL);
INSERT INTO velmo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, codigo_forma_pagamento, origem, valor)
VALUES (1, 1, 2, 'T', 100.00), (2, 1, 1, 'M', 86.99);
INSERT INTO velmo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tef_tipo) VALUES (1, 1, 'CRT');
