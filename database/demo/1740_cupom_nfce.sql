-- Company 2 (the document-server company) sells at the counter: its station 2 issues NFC-e
-- through the demo's document server on 127.0.0.1:18952, which prints them. Three coupons in
-- typing: one paid by TEF card and in cash with change, an anonymous consumer's, and an NF-e the
-- point of sale issues to a company customer.
-- The issuer's address and registration the coupon names, where the company has none yet.
UPDATE velmo_fis.empresa
   SET codigo_cidade = COALESCE(codigo_cidade, 6), cidade = COALESCE(cidade, 'Campinas'),
       endereco = COALESCE(endereco, 'Rua Barão de Jaguara'), numero = COALESCE(numero, '1200'), bairro = COALESCE(bairro, 'Centro'),
       telefone = COALESCE(telefone, '(19) 3251-0000'), inscricao_estadual = COALESCE(inscricao_estadual, '244123456119'),
       nome_fantasia = COALESCE(nome_fantasia, 'Serra Azul')
 WHERE codigo_empresa = 2;

INSERT INTO velmo_pdv.parametros (codigo_empresa, sat_delimitador, identificacao_ambiente_nfce, edoc_host, edoc_porta, edoc_grupo,
       edoc_usuario, edoc_senha, edoc_delimitador, versao_xml_nfce, versao_xml, impressoras_edoc, cnpj_resp_tecnico,
       nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico)
VALUES (2, '|', 2, '127.0.0.1', '18952', 'DEMO', 'faturamento', 'demo-edoc', '|', '4.00', '4.00', 'Térmica Balcão',
        '16716114000172', 'Suporte Fiscal', 'fiscal@serraazul.com.br', '1932510000')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO velmo_pdv.parametros_venda (codigo_empresa, serie_nfe) VALUES (2, '2') ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, nfce_impressora, forma_impressao, serie_nota)
VALUES (2, 2, 'Balcão 01 - Serra Azul', 'Térmica Balcão', 'E', '1')
ON CONFLICT (sequencial_pdv) DO NOTHING;

INSERT INTO velmo_pdv.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES ('5102', 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS'), ('5405', 'VENDA DE MERCADORIA COM ST')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO velmo_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
VALUES (1740065, '65', 'Nota Fiscal de Consumidor Eletrônica'), (1740055, '55', 'Nota Fiscal Eletrônica')
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;
INSERT INTO velmo_pdv.entidade (id_entidade, cpf_cnpj, uf) VALUES (1740001, '01027058000191', 'SP') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pdv.cartao_operadora (id_cartao_operadora, descricao, rede_cartao, id_entidade)
VALUES (1740001, 'Mastercard crédito', 'REDE', 1740001) ON CONFLICT DO NOTHING;
UPDATE velmo_pdv.forma_pagamento SET tipo_pagamento = 3 WHERE codigo_forma_pagamento IN (2, 3) AND tipo_pagamento IS NULL;

INSERT INTO velmo_pdv.cliente (codigo_cliente, razao_social, cpf_cnpj, endereco, numero, bairro, cep, codigo_cidade, telefone, tipo_pessoa)
VALUES (1740001, 'Maria Aparecida Souza', '12345678909', 'Rua Augusta', '905', 'Consolação', '01310100', 1, '(11) 98877-6655', 'F')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, codigo_cliente, cpf, valor_troco,
       valor_aproximado_tributos, tipo_emissao_nfce, chave_acesso, senha_chave_acesso, situacao, criacao_user, tipo_nota,
       codigo_modelo_documento, id_modelo_documento_efd, data_emissao, email, numero_documento, serie_nfe)
VALUES (1740001, 2, 2, 301, '1', 1740001, '12345678909', 5.00, 14.20, 1, '35261223456789000195650010000003011001740015',
        '01740015', 'D', 'VELMO', 'NFCE', '65', 1740065, TIMESTAMP '2026-12-19 09:15:00', 'cliente@exemplo.com.br', NULL, NULL),
       (1740002, 2, 2, 302, '1', NULL, '00000000000', 0, 4.10, 1, '35261223456789000195650010000003021001740020',
        '01740020', 'D', 'VELMO', 'NFCE', '65', 1740065, TIMESTAMP '2026-12-19 09:40:00', NULL, NULL, NULL),
       (1740003, 2, 2, 303, '1', 1, '11222333000181', 0, 30.00, 1, '35261223456789000195550020000004011001740030',
        '01740030', 'D', 'VELMO', 'NFE', '55', 1740055, TIMESTAMP '2026-12-19 10:05:00', NULL, '401', '2')
ON CONFLICT (id_cupom) DO NOTHING;

INSERT INTO velmo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao, quantidade,
       valor_unitario, valor_bruto, valor_desconto, valor_aproximado_tributos, valor_total_tributos, origem, icms_cst, icms_base_calculo,
       icms_aliquota, icms_valor, pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota,
       cofins_valor, codigo_barra, ipi_cst, ipi_base_calculo, ipi_aliquota, ipi_valor)
VALUES (174000101, 1740001, 1, 1, '5102', 1.0000, 79.90, 79.90, 0, 14.20, 14.20, '0', '000', 79.90, 18.00, 14.38,
        '01', 79.90, 1.65, 1.32, '01', 79.90, 7.60, 6.07, 'SEM GTIN', NULL, NULL, NULL, NULL),
       (174000201, 1740002, 1, 3, '5405', 0.7500, 32.90, 24.68, 0, 4.10, 4.10, '0', '060', NULL, NULL, NULL,
        '04', NULL, NULL, NULL, '04', NULL, NULL, NULL, 'SEM GTIN', NULL, NULL, NULL, NULL),
       (174000301, 1740003, 1, 2, '5102', 12.0000, 64.50, 774.00, 0, 30.00, 30.00, '0', '000', 774.00, 12.00, 92.88,
        '01', 774.00, 1.65, 12.77, '01', 774.00, 7.60, 58.82, 'SEM GTIN', '50', 774.00, 5.00, 38.70)
ON CONFLICT (id_cupom_item) DO NOTHING;

INSERT INTO velmo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, codigo_forma_pagamento, origem, valor, id_cartao_operadora,
       rede_cartao, nome_administradora, protocolo_autorizacao)
VALUES (174000101, 1740001, 2, 'T', 59.90, 1740001, 'REDE', 'MASTERCARD', '084512'),
       (174000102, 1740001, 1, 'M', 20.00, NULL, NULL, NULL, NULL),
       (174000201, 1740002, 1, 'M', 24.68, NULL, NULL, NULL, NULL),
       (174000301, 1740003, 1, 'M', 812.70, NULL, NULL, NULL, NULL)
ON CONFLICT (id_cupom_recebimento) DO NOTHING;
INSERT INTO velmo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tef_tipo) VALUES (174000101, 174000101, 'CRT')
ON CONFLICT (id_tef_operacao) DO NOTHING;
