-- Coupons of company 1 for the CF-e SAT client, on station 961 (its port is the fake server's,
-- set by the test): 960001 a customer's coupon of three items and four receipts (one card sale
-- cancelled at the operator), 960002 the anonymous consumer's, 960003 a rural property's.
INSERT INTO velmo_pdv.parametros (codigo_empresa, sat_delimitador, cnpj_software_house, identificacao_ambiente_nfce)
VALUES (1, '|', '16716114000172', 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET sat_delimitador = EXCLUDED.sat_delimitador, cnpj_software_house = EXCLUDED.cnpj_software_house,
       identificacao_ambiente_nfce = EXCLUDED.identificacao_ambiente_nfce;
INSERT INTO velmo_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (1, 59)
ON CONFLICT (codigo_empresa) DO UPDATE SET sat_id_modelo_documento = EXCLUDED.sat_id_modelo_documento;
UPDATE velmo_fis.empresa SET cgc = '45.678.912/0001-55', inscricao_estadual = '90.123.456-78' WHERE codigo_empresa = 1;

INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, sat_ip, sat_porta, sat_serie, sat_versao, sat_sign_ac,
       nfce_impressora, forma_impressao)
VALUES (961, 1, 'Caixa de teste', '127.0.0.1', '1', '900012345', ' 0.08 ', 'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT',
        'Caixa 01 Térmica', 'P');

INSERT INTO velmo_pdv.cidade (codigo_cidade, descricao, codigo_ibge) VALUES (96001, ' LONDRINA ', 4113700), (96002, 'CAMBÉ', 4103701);
INSERT INTO velmo_pdv.cep (cep, bairro, codigo_cidade, uf) VALUES ('86010000', 'Centro', 96001, 'PR'), ('86180000', 'Rural', 96002, 'PR');
INSERT INTO velmo_pdv.cliente (codigo_cliente, razao_social, cpf_cnpj, endereco, numero, bairro, cep, codigo_cidade)
VALUES (96001, 'José Conceição da Silva', '12345678909', ' Rua Sergipe ', ' ', 'Centro', '86010000', 96001);
INSERT INTO velmo_pdv.propriedade_rural (id_propriedade_rural, codigo_cliente, descricao, cnpj_propriedade, endereco, numero, bairro,
       cep, codigo_cidade)
VALUES (96001, 96001, 'Fazenda Boa Vista', '12.345.678/0001-95', 'Estrada da Warta km 4', '12', 'Zona Rural', '86180000', 96002);

INSERT INTO velmo_pdv.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, codigo_cest)
VALUES (96001, '201.30.00', '17.084.00'), (96002, ' 99 ', NULL);
INSERT INTO velmo_pdv.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_classificacao_fiscal)
VALUES (96001, '10045', 'Contra-filé maturado', 'KG', 96001),
       (96002, '10046', 'Picanha nº 1', 'KG', 96001),
       (96003, '20310', 'Embalagem térmica', 'UN', 96002);
INSERT INTO velmo_pdv.forma_pagamento (codigo_forma_pagamento, descricao, codigo_forma_pgto_sefaz)
VALUES (96001, 'Dinheiro', '01'), (96002, 'Cartão de crédito', '03'), (96003, 'Cartão de débito', '04'), (96004, 'PIX', '17');

INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, codigo_cliente, id_propriedade_rural, cpf,
       valor_troco, valor_aproximado_tributos, valor_total_tributos, situacao)
VALUES (960001, 1, 961, 501, 96001, NULL, '12345678909', 5.50, 0, 12.345, 'P'),
       (960002, 1, 961, 502, NULL, NULL, '00000000000', NULL, 3.10, 9.99, 'P'),
       (960003, 1, 961, 503, 96001, 96001, '12345678909', 0, 2.00, 2.00, 'P');

INSERT INTO velmo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao, quantidade,
       valor_unitario, valor_desconto, valor_desconto_venda, valor_acrescimo, valor_acrescimo_venda, valor_aproximado_tributos,
       valor_total_tributos, origem, icms_cst, icms_aliquota, pis_cst, pis_base_calculo, pis_aliquota, pis_valor,
       cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor)
VALUES (9600013, 960001, 30, 96003, '5102', 0.7500, 24.905, NULL, NULL, 0, 0, 0, 1.11, '0', '102', NULL,
        '49', 18.68, 0.65, 0.12, '07', NULL, NULL, NULL),
       (9600011, 960001, 10, 96001, '5102', 2.5000, 39.90, 1.00, NULL, 0, 0, 3.21, 9.00, '0', '000', 18.00,
        '01', 99.75, 1.65, 1.65, '01', 99.75, 7.60, 7.58),
       (9600012, 960001, 20, 96002, '5405', 1.0000, 54.00, 0, 0, 0.50, 0.25, 0, 5.00, '9', '060', NULL,
        '03', NULL, NULL, 0.10, '03', NULL, NULL, 0.48),
       (9600021, 960002, 1, 96001, '5102', 1.0000, 10.00, NULL, NULL, NULL, NULL, 3.10, 3.10, '0', '000', 18.00,
        '01', 10.00, 1.65, 0.17, '01', 10.00, 7.60, 0.76),
       (9600031, 960003, 1, 96003, '5102', 2.0000, 1.00, NULL, NULL, NULL, NULL, 2.00, 2.00, '0', '000', 12.00,
        '01', 2.00, 1.65, 0.03, '01', 2.00, 7.60, 0.15);

INSERT INTO velmo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, codigo_forma_pagamento, origem, valor)
VALUES (9600011, 960001, 96001, 'M', 100.00),
       (9600012, 960001, 96002, 'T', 50.00),
       (9600013, 960001, 96003, 'T', 20.00),
       (9600014, 960001, 96004, NULL, 30.00),
       (9600015, 960001, 96003, 'T', 7.00),
       (9600021, 960002, 96001, 'M', 10.00),
       (9600031, 960003, 96004, 'M', 2.00);
INSERT INTO velmo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tef_tipo)
VALUES (9600012, 9600012, 'CRT'), (9600013, 9600013, 'CRT'), (9600014, 9600013, 'CNC'), (9600015, 9600015, 'ADM');
