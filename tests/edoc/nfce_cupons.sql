-- Coupons of company 1 for the NFC-e text, on station 974 (the document server prints, printer
-- named): 974001 a customer's coupon of two items paid by TEF card and in cash with change,
-- through a platform intermediary, with e-mail; 974002 the anonymous consumer's; 974003 an NF-e
-- the point of sale issues (model 55, IPI); 974004 paid by PIX (code 17); 974005 four TEF card
-- receipts of different operators.
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (974001, 'LONDRINA', 'PR', 4113700);
UPDATE velmo_fis.empresa
   SET cgc = '45.678.912/0001-55', razao_social = 'Frigorífico Modelo Ltda', nome_fantasia = 'Frigorífico Modelo',
       endereco = ' Avenida Tiradentes ', numero = '1500', bairro = 'Jardim Shangri-lá', codigo_cidade = 974001, cidade = ' Londrina ',
       uf = 'PR', cep = '86070-000', telefone = '(43) 3325-1000', inscricao_estadual = '90.123.456-78', regime_tributario = 3,
       tipo_pessoa = 'J'
 WHERE codigo_empresa = 1;

INSERT INTO velmo_pdv.parametros (codigo_empresa, sat_delimitador, identificacao_ambiente_nfce)
VALUES (1, '|', 2)
ON CONFLICT (codigo_empresa) DO UPDATE SET identificacao_ambiente_nfce = 2;
UPDATE velmo_pdv.parametros
   SET edoc_host = '127.0.0.1', edoc_porta = '1', edoc_grupo = 'LOJA', edoc_usuario = 'caixa', edoc_senha = 's3nh@ do PDV',
       edoc_delimitador = '|', edoc_serie_scan = '900', edoc_motivos_contingencia = 'Sem internet;Servidor fora do ar',
       versao_xml_nfce = '4.00', versao_xml = '4.00', impressoras_edoc = 'Térmica Caixa 974',
       cnpj_resp_tecnico = '16716114000172', nome_resp_tecnico = 'Equipe Fiscal', email_resp_tecnico = 'fiscal@exemplo.com.br',
       fone_resp_tecnico = '4333251000'
 WHERE codigo_empresa = 1;
INSERT INTO velmo_pdv.parametros_venda (codigo_empresa, serie_nfe) VALUES (1, '2') ON CONFLICT (codigo_empresa) DO UPDATE SET serie_nfe = '2';

INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, nfce_impressora, forma_impressao, serie_nota)
VALUES (974, 1, 'Caixa 974', 'Térmica Caixa 974', 'E', '1');

INSERT INTO velmo_pdv.cidade (codigo_cidade, descricao, codigo_ibge) VALUES (974001, ' LONDRINA ', 4113700);
INSERT INTO velmo_pdv.cep (cep, bairro, codigo_cidade, uf) VALUES ('86010974', 'Centro', 974001, 'PR');
INSERT INTO velmo_pdv.entidade (id_entidade, cpf_cnpj, uf, contribuinte_icms)
VALUES (974001, '01027058000191', 'SP', 1), (974002, '02038232000164', 'SP', 1), (974003, '12345678909', 'PR', 0);
INSERT INTO velmo_pdv.cliente (codigo_cliente, razao_social, cpf_cnpj, endereco, numero, bairro, cep, codigo_cidade, telefone,
       tipo_pessoa, id_entidade, inscricao_estadual)
VALUES (974001, 'José Conceição da Silva', '12345678909', ' Rua Sergipe ', ' ', 'Centro', '86010974', 974001, '(43) 99911-2233',
        'F', 974003, NULL),
       (974002, 'Açougue Bom Corte Ltda', '11222333000181', 'Rua Pará', '80', 'Centro', '86010974', 974001, '43 3321-0000',
        'J', NULL, '90.555.444-11');

INSERT INTO velmo_pdv.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES ('5102', 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS'), ('5405', 'VENDA DE MERCADORIA COM ST')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO velmo_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, utiliza_intermediador, cnpj_intermediador,
       identificacao_perfil)
VALUES (974001, 'Venda pelo aplicativo', 1, '03007331000141', 'loja-modelo-974');

INSERT INTO velmo_pdv.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, codigo_cest)
VALUES (974001, '201.30.00', '17.084.00'), (974002, '1601.00.00', '17.077.00');
INSERT INTO velmo_pdv.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_classificacao_fiscal)
VALUES (974001, '10045', 'Contra-filé maturado', 'KG', 974001), (974002, '20310', 'Linguiça toscana', 'KG', 974002);

INSERT INTO velmo_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
VALUES (974065, '65', 'Nota Fiscal de Consumidor Eletrônica'), (974055, '55', 'Nota Fiscal Eletrônica')
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;

INSERT INTO velmo_pdv.forma_pagamento (codigo_forma_pagamento, descricao, codigo_forma_pgto_sefaz, tipo_pagamento)
VALUES (97401, 'Dinheiro', '01', 1), (97403, 'Cartão de crédito', '03', 3), (97417, 'PIX', '17', 1);
INSERT INTO velmo_pdv.cartao_operadora (id_cartao_operadora, descricao, rede_cartao, id_entidade)
VALUES (974001, 'Hipercard crédito', 'REDE', 974001), (974002, 'Banco Elo X', 'CIELO', 974002),
       (974003, 'American X Express', 'CIELO', NULL), (974004, 'Cartão da casa', 'CIELO', NULL);

INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, codigo_cliente, cpf, valor_troco,
       valor_aproximado_tributos, tipo_emissao_nfce, chave_acesso, senha_chave_acesso, situacao, criacao_user, tipo_nota,
       codigo_modelo_documento, id_modelo_documento_efd, data_emissao, email, sequencial_categoria_pedido, observacoes,
       numero_documento, serie_nfe)
VALUES (974001, 1, 974, 1201, '1', 974001, '12345678909', 5.00, 21.50, 1, '41261245678912000155650010000012011000740018',
        '00074001', 'D', 'CAIXA', 'NFCE', '65', 974065, TIMESTAMP '2026-12-19 10:20:30', 'jose@exemplo.com.br', 974001,
        'Obrigado pela
preferência!', NULL, NULL),
       (974002, 1, 974, 1202, '1', NULL, '00000000000', 0, 3.10, 1, '41261245678912000155650010000012021000740023',
        '00074002', 'D', 'CAIXA', 'NFCE', '65', 974065, TIMESTAMP '2026-12-19 10:25:00', NULL, NULL, NULL, NULL, NULL),
       (974003, 1, 974, 1203, '1', 974002, '11222333000181', 0, 12.00, 1, '41261245678912000155550020000053011000740031',
        '00074003', 'D', 'CAIXA', 'NFE', '55', 974055, TIMESTAMP '2026-12-19 11:00:00', '  ', NULL, NULL, '5301', '2'),
       (974004, 1, 974, 1204, '1', NULL, '00000000000', 0, 1.00, 1, '41261245678912000155650010000012041000740044',
        '00074004', 'D', 'CAIXA', 'NFCE', '65', 974065, TIMESTAMP '2026-12-19 11:10:00', NULL, NULL, NULL, NULL, NULL),
       (974005, 1, 974, 1205, '1', NULL, '00000000000', 0, 1.00, 9, '41261245678912000155650010000012059000740055',
        '00074005', 'D', 'CAIXA', 'NFCE', '65', 974065, TIMESTAMP '2026-12-19 11:20:00', NULL, NULL, NULL, NULL, NULL);

INSERT INTO velmo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao, quantidade,
       valor_unitario, valor_bruto, valor_desconto, valor_acrescimo, valor_aproximado_tributos, valor_total_tributos, origem, icms_cst,
       icms_base_calculo, icms_aliquota, icms_valor, pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst,
       cofins_base_calculo, cofins_aliquota, cofins_valor, codigo_barra, ipi_cst, ipi_base_calculo, ipi_aliquota, ipi_valor)
VALUES (97400101, 974001, 1, 974001, '5102', 1.2350, 79.90, 98.68, 1.68, 0, 17.76, 20.00, '0', '000', 97.00, 18.00, 17.46,
        '01', 97.00, 1.65, 1.60, '01', 97.00, 7.60, 7.37, 'SEM GTIN', NULL, NULL, NULL, NULL),
       (97400102, 974001, 2, 974002, '5405', 1.0000, 24.00, 24.00, 0, 1.00, 0, 3.74, '9', '060', NULL, NULL, NULL,
        '04', NULL, NULL, NULL, '04', NULL, NULL, NULL, '7891000100103', NULL, NULL, NULL, NULL),
       (97400201, 974002, 1, 974002, '5102', 0.5000, 30.00, 15.00, 0, 0, 3.10, 3.10, '0', '000', 15.00, 18.00, 2.70,
        '01', 15.00, 1.65, 0.25, '01', 15.00, 7.60, 1.14, 'SEM GTIN', NULL, NULL, NULL, NULL),
       (97400301, 974003, 1, 974001, '5102', 10.0000, 50.00, 500.00, 0, 0, 12.00, 12.00, '0', '000', 500.00, 12.00, 60.00,
        '01', 500.00, 1.65, 8.25, '01', 500.00, 7.60, 38.00, 'SEM GTIN', '50', 500.00, 5.00, 25.00),
       (97400401, 974004, 1, 974002, '5102', 1.0000, 10.00, 10.00, 0, 0, 1.00, 1.00, '0', '000', 10.00, 18.00, 1.80,
        '01', 10.00, 1.65, 0.17, '01', 10.00, 7.60, 0.76, 'SEM GTIN', NULL, NULL, NULL, NULL),
       (97400501, 974005, 1, 974002, '5102', 4.0000, 10.00, 40.00, 0, 0, 1.00, 1.00, '0', '000', 40.00, 18.00, 7.20,
        '01', 40.00, 1.65, 0.66, '01', 40.00, 7.60, 3.04, 'SEM GTIN', NULL, NULL, NULL, NULL);

INSERT INTO velmo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, codigo_forma_pagamento, origem, valor, id_cartao_operadora,
       rede_cartao, nome_administradora, protocolo_autorizacao)
VALUES (97400101, 974001, 97403, 'T', 102.00, 974001, 'REDE', 'HIPERCARD', 'A1B2C3'),
       (97400102, 974001, 97401, 'M', 20.00, NULL, NULL, NULL, NULL),
       (97400103, 974001, 97403, 'T', 50.00, 974002, 'CIELO', 'ELO', 'CANCELADO'),
       (97400201, 974002, 97401, NULL, 15.00, NULL, NULL, NULL, NULL),
       (97400301, 974003, 97401, 'M', 525.00, NULL, NULL, NULL, NULL),
       (97400401, 974004, 97417, 'M', 10.00, NULL, NULL, NULL, NULL),
       (97400501, 974005, 97403, 'T', 10.00, 974001, 'REDE', NULL, '501'),
       (97400502, 974005, 97403, 'T', 10.00, 974002, 'CIELO', NULL, '502'),
       (97400503, 974005, 97403, 'T', 10.00, 974003, 'CIELO', 'AMEX', '503'),
       (97400504, 974005, 97403, 'T', 10.00, 974004, 'CIELO', 'BANRICOMPRAS', '504');
INSERT INTO velmo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tef_tipo)
VALUES (97400101, 97400101, 'CRT'), (97400102, 97400103, 'CRT'), (97400103, 97400103, 'CNC'),
       (97400501, 97400501, 'CRT'), (97400502, 97400502, 'CRT'), (97400503, 97400503, 'CRT'), (97400504, 97400504, 'CRT');
