-- The CT-e of the TX2 tests, issued by company 3 of the demo on trip 989101:
--   989101 layout 4.00, normal: NF-e, a paper note and another NF-e (in that order), one other
--          document, two service components, two cargo quantities, insurance, a vehicle and a
--          driver; paid by the recipient;
--   989102 layout 4.00, complement of 989101's values (one complement row), ICMS 90, a toll
--          voucher, a vehicle and a driver;
--   989103 layout 3.00, normal, paid by a third party exempt of state registration, shipped by
--          an individual, ICMS 40, two previous CT-e issued by the sender, insurance, a vehicle
--          and a driver;
--   989104 layout 2.00 (older), normal, with insurance, a toll voucher, a vehicle and a driver;
--   989105 layout 4.00, normal, as 989101 but carrying two NF-e only (the layout takes one kind of
--          document per CT-e).
UPDATE velmo_fis.empresa SET codigo_cidade = 3, nome_fantasia = 'FRIGORIFICO CAMPOS', endereco = 'RODOVIA PR 445',
       numero = 'KM 12', bairro = 'ZONA RURAL', cep = '86010-000', telefone = '(43) 3333-4444',
       inscricao_estadual = '9011122233', regime_tributario = 3, tipo_pessoa = 'J'
 WHERE codigo_empresa = 3;
UPDATE velmo_nfe.parametros SET identificacao_ambiente_nfe = 2, envia_hash_resp_tecnico = 0, id_csrt_resp_tecnico = 1,
       cnpj_resp_tecnico = '11222333000181', nome_resp_tecnico = 'SUPORTE FISCAL VELMO', email_resp_tecnico = 'fiscal@velmo.test',
       fone_resp_tecnico = '(41) 3333-0000'
 WHERE codigo_empresa = 3;

INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao)
VALUES ('FRT989101', 'UN', 'FRETE PESO REFRIGERADO'), ('FRT989102', 'UN', 'PEDAGIO');

INSERT INTO velmo_ven.entidade (id_entidade, nome, fantasia, endereco, numero, bairro, codigo_cidade, uf, cep, telefone, cpf_cnpj,
       inscricao_estadual, tipo_pessoa, email)
VALUES (989101, 'FRIGORIFICO CAMPOS GERAIS LTDA', 'FRIGORIFICO CAMPOS', 'RODOVIA PR 445', 'KM 12', 'ZONA RURAL', 3, 'PR', '86010-000',
        '(43) 3333-4444', '45.678.912/0001-55', '9011122233', 'J', 'expedicao@campos.test'),
       (989102, 'CASA DE CARNES CURITIBA LTDA', NULL, 'RUA DAS CARNES', '100', 'CENTRO', 2, 'PR', '80010-000', '(41) 3222-1111',
        '44.555.666/0001-99', '9044455566', 'J', 'compras@carnes.test'),
       (989103, 'ATACADO DE CARNES PARANA LTDA', 'ATACADO PARANA', 'AV BRASIL', '2000', 'CENTRO', 1, 'PR', '85801-000', '(45) 3035-1000',
        '33.444.555/0001-66', 'ISENTO', 'J', NULL),
       (989104, 'JOAO DA SILVA', NULL, 'ESTRADA DO SITIO', NULL, 'RURAL', 3, 'PR', '86000-000', NULL, '123.456.789-09', NULL, 'F', NULL);

INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (989101, 'CT-E RODOVIARIO', 0);
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (989101, 3);

-- The access keys, with their check digits (series 1, normal emission).
CREATE TEMP TABLE tx2_chave_cte ON COMMIT DROP AS
SELECT n.id, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (VALUES (989101, 8911), (989102, 8912), (989103, 8913), (989104, 8914), (989105, 8915)) n(id, numero)
 CROSS JOIN LATERAL (SELECT '4126124567891200015557001' || lpad(CAST(n.numero AS text), 9, '0') || '1' || lpad(CAST(n.id - 900000 AS text), 8, '0') AS k43) k;

INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, id_categoria_cte, chave_acesso, situacao, numero_documento, serie, especie,
       data_emissao, cfop, natureza_operacao, versao_modal, tipo_cte, tipo_servico, forma_emissao, fechado, cidade_envio, cidade_inicio,
       cidade_fim, retira, remetente_id_entidade, destinatario_id_entidade, expedidor_id_entidade, tomador_id_entidade, tomador_papel,
       valor_prestacao_servico_total, valor_receber, valor_total_carga, produto_predominante, cst_icms, base_icms, aliquota_icms,
       valor_icms, rntrc, observacao)
SELECT c.id, 989101, 3, 989101, c.chave, 'D', c.numero, '1', 'CTE', TIMESTAMP '2026-12-15 08:30:00', 5353,
       'PRESTACAO DE SERVICO DE TRANSPORTE', CASE c.id WHEN 989103 THEN '3.00' WHEN 989104 THEN '2.00' ELSE '4.00' END,
       CASE c.id WHEN 989102 THEN 1 ELSE 0 END, 0, 1, 1, 3, 3, 2, 1, 989101, 989102,
       CASE c.id WHEN 989103 THEN 989104 END, CASE c.id WHEN 989103 THEN 989103 END, CASE c.id WHEN 989103 THEN 4 ELSE 3 END,
       CASE c.id WHEN 989102 THEN 150.00 ELSE 1850.00 END, CASE c.id WHEN 989102 THEN 150.00 ELSE 1850.00 END,
       CASE c.id WHEN 989102 THEN NULL ELSE 48250.00 END, 'CARNE BOVINA RESFRIADA',
       CASE c.id WHEN 989102 THEN '90' WHEN 989103 THEN '40' ELSE '00' END,
       CASE c.id WHEN 989102 THEN 150.00 WHEN 989103 THEN NULL ELSE 1850.00 END,
       CASE c.id WHEN 989103 THEN NULL ELSE 12.00 END,
       CASE c.id WHEN 989102 THEN 18.00 WHEN 989103 THEN NULL ELSE 222.00 END,
       '12345678', CASE c.id WHEN 989101 THEN E'CARGA REFRIGERADA\r\nMANTER A 0 GRAUS' END
  FROM tx2_chave_cte c;
UPDATE velmo_fis.cte SET chave_cte_complementado = (SELECT chave FROM tx2_chave_cte WHERE id = 989101) WHERE id_cte = 989102;

INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso, serie, numero, data_emissao, valor_base_icms,
       valor_icms, valor_base_st, valor_st, valor_produtos, valor_nota, cfop, pin, descricao_outros)
VALUES (989101, 989101, '55', '41261245678912000155550010000982011000120015', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL),
       (989102, 989101, '01', NULL, '2', '4711', DATE '2026-12-14', 1000.00, 120.00, 0, 0, 1000.00, 1000.00, 5101, NULL, NULL),
       (989103, 989101, '55', '41261245678912000155550010000982021000120026', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        '12345', NULL),
       (989104, 989101, '99', NULL, NULL, '77', DATE '2026-12-14', NULL, NULL, NULL, NULL, NULL, 350.00, NULL, NULL,
        'DECLARACAO DE CONTEUDO'),
       (989105, 989103, '55', '41261245678912000155550010000982031000120037', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL),
       (989106, 989104, '55', '41261245678912000155550010000982041000120048', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL),
       (989107, 989105, '55', '41261245678912000155550010000982011000120015', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL),
       (989108, 989105, '55', '41261245678912000155550010000982021000120026', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        '12345', NULL);

INSERT INTO velmo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor)
VALUES (989101, 989101, 'FRT989101', 1700), (989102, 989101, 'FRT989102', 150), (989103, 989103, 'FRT989101', 1850),
       (989104, 989104, 'FRT989101', 1850), (989105, 989105, 'FRT989101', 1700), (989106, 989105, 'FRT989102', 150);
INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
VALUES (989101, 989101, '01', 'PESO BRUTO', 24125.5), (989102, 989101, '03', NULL, 980),
       (989103, 989103, '01', NULL, 24125.5), (989104, 989104, '01', NULL, 24125.5), (989105, 989105, '01', 'PESO BRUTO', 24125.5);
INSERT INTO velmo_fis.seguradora (id_seguradora, nome) VALUES (989101, 'SEGURADORA DO SUL');
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, apolice, numero_averbacao, valor_carga)
VALUES (989101, 989101, 4, 989101, 'AP-1001', 'AV-0001', 48250.00), (989103, 989103, 4, 989101, 'AP-1001', NULL, 0),
       (989104, 989104, 4, 989101, 'AP-1001', 'AV-0004', 48250.00);
INSERT INTO velmo_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso)
SELECT 989101, 989102, chave FROM tx2_chave_cte WHERE id = 989101;
INSERT INTO velmo_fis.cte_vale_pedagio (id_cte_vale_pedagio, id_cte, cnpj_fornecedor, numero_compra, cnpj_pagador)
VALUES (989102, 989102, '1222333000181', '5501', '45678912000155'), (989104, 989104, '1222333000181', '5504', '45678912000155');
INSERT INTO velmo_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, renavam, placa, tara, capacidade_kg, capacidade_m3,
       tipo_propriedade, tipo_rodado, tipo_carroceria, uf)
SELECT 989100 + n, 989100 + n, 'CV01', '12345678', 'ABC1D23', 9000, 27000, NULL, 'P', '03', '02', 'PR' FROM generate_series(1, 5) n;
INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf)
SELECT 989100 + n, 989100 + n, 'CARLOS MOTORISTA', '98765432100' FROM generate_series(1, 5) n;
-- 989103 also names the CT-e it follows, issued by its sender.
UPDATE velmo_fis.cte SET papel_emissor_doc_anterior = 0 WHERE id_cte = 989103;
INSERT INTO velmo_fis.cte_docanterior (id_cte_docanterior, id_cte, chave_acesso)
VALUES (989103, 989103, '41261145678912000155570010000070011000700013'), (989104, 989103, '41261145678912000155570010000070021000700028');
