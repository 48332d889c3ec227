-- The demo's manifest 310 (load 11) closed and complete, so that the billing screen's MDF-e action
-- opens it and its TX2 text has every block: three CT-e of trip 201001 unloaded in Curitiba and
-- Londrina, a seal, the tractor and a trailer of another owner, a driver, a CIOT, a toll voucher,
-- a contracting party (left out while the CIOT is there), insurance and a freight payment by
-- instalments with its PIX key. The demo's manifests and endorsements stay as many as they were.
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (201001, 1);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, chave_acesso, situacao)
SELECT 201000 + n, 201001, 1, k || velmo_mat.digito_chave_nfe(k), 'A'
  FROM generate_series(1, 3) n
 CROSS JOIN LATERAL (SELECT '41' || to_char(velmo.sysdate(), 'YYMM') || '12345678000195' || '57' || '001' || lpad(CAST(2010 + n AS text), 9, '0')
                            || '1' || lpad(CAST(201000 + n AS text), 8, '0') AS k) c;

INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (201001, '0201.30.00')
ON CONFLICT DO NOTHING;

UPDATE velmo_fis.mdfe m
   SET situacao_fechamento = 'F', forma_emissao = 1, tipo_emitente = 2, tipo_transportador = 1, modelo_codigo_documento = '58',
       chave_acesso = k.k43 || velmo_mat.digito_chave_nfe(k.k43), uf_inicio = 'PR', uf_fim = 'PR', quantidade_cte = 3,
       total_valor_mercadoria_transp = 52900.50, codigo_unidade_carga = '01', peso_bruto = 26450.25, tipo_carga = 5,
       produto_predominante = 'CARNE BOVINA RESFRIADA', codigo_classificacao_fiscal = 201001, cep_carregamento = '85812-000',
       cep_descarregamento = '86010-000', rntrc = '45678912', veiculo1_placa = 'ABC1D23',
       emitente_cnpj = '12345678000195', emitente_razao_social = 'Frigorífico Vale do Iguaçu Ltda',
       informacao_complementar = 'Carga refrigerada: manter entre 0 e 4 graus'
  FROM (SELECT '41' || to_char(d.data_emissao, 'YYMM') || '12345678000195' || '58' || '001' || lpad('310', 9, '0') || '1' || lpad('1', 8, '0') AS k43
          FROM velmo_fis.mdfe d WHERE d.id_mdfe = 1) k
 WHERE m.id_mdfe = 1;

INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte, id_cidade_descarga) VALUES
  (201001, 1, 201001, 2), (201002, 1, 201002, 3), (201003, 1, 201003, 3);
INSERT INTO velmo_fis.mdfe_municipio_carregamento (id_mdfe_municipio_carregamento, id_mdfe, id_cidade) VALUES (201001, 1, 1);
INSERT INTO velmo_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, numero_lacre) VALUES (201001, 1, 'L-0310');
INSERT INTO velmo_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, ordem, codigo_interno, placa, tara, capacidade_kg, capacidade_m3,
       tipo_rodado, tipo_carroceria, uf, proprietario_terceiro, proprietario_tipo_pessoa, proprietario_documento, proprietario_rntrc,
       proprietario_nome, proprietario_ie, proprietario_uf) VALUES
  (201001, 1, 1, 'T1', 'ABC1D23', 9000, 30000, 90, '03', '02', 'PR', 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (201002, 1, 2, 'R1', 'XYZ9K87', 7000, 28000, 80, NULL, '02', 'PR', 1, 'J', '61222333000140', '123456', 'REBOQUES SUL LTDA',
   '9061222333', 'PR');
INSERT INTO velmo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (201001, 1, 'JOÃO DA SILVA', '52998224725');
INSERT INTO velmo_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, ciot, cnpj_responsavel) VALUES (201001, 1, '123456789012', '12345678000195');
INSERT INTO velmo_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador, numero_compra, valor,
       tipo_vale_pedagio, categoria_combinacao_veicular) VALUES (201001, 1, '04128563000110', '12345678000195', '778899', 150, '01', 4);
INSERT INTO velmo_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, tipo_pessoa, cpf_cnpj, nome, numero_contrato, valor_contrato_global)
VALUES (201001, 1, 'J', '45678912000155', 'FRIGORIFICO CAMPOS GERAIS LTDA', 'CT-2026-9', 18000);
INSERT INTO velmo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora, cnpj_seguradora,
       numero_apolice) VALUES (201001, 1, 1, '12345678000195', 'SEGURADORA ESTRADA', '33444555000166', 'AP-100');
INSERT INTO velmo_fis.mdfe_pagamento (id_mdfe_pagamento, id_mdfe, nome, tipo_pessoa, cpf_cnpj, valor_contrato, tipo_pagamento, chave_pix,
       codigo_banco, agencia, digito_agencia, valor_adiantamento) VALUES
  (201001, 1, 'TRANSPORTES RAPIDO LTDA', 'J', '61222333000140', 2350, 1, 'pix@rapido.test', '1', '1234', '5', 500);
INSERT INTO velmo_fis.mdfe_pagamento_componente (id_mdfe_pagamento_componente, id_mdfe_pagamento, tipo_componente, valor, descricao)
VALUES (201001, 201001, 4, 2350, 'FRETE PESO');
INSERT INTO velmo_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento, data_vencimento, valor)
SELECT 201000 + n, 201001, CAST(velmo.sysdate() AS date) + 15 * n, CASE n WHEN 1 THEN 1000 ELSE 850 END FROM generate_series(1, 2) n;
