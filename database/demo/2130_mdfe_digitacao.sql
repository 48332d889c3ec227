-- One closed manifest in typing ("D") per company, each on a load that had none: three CT-e of the
-- company's trip unloaded in two municipalities, the tractor, a driver, a CIOT, a toll voucher and
-- insurance with its endorsement. Loads 1550 and 15601 have every note printed, so the MDF-e tab
-- lists theirs; load 9's notes still wait.
CREATE TEMP TABLE demo_mdfe_d (id numeric, emp numeric, rom numeric, numero numeric, uf text, cuf text, cnpj text,
                               razao text, cid_carga numeric, cid1 numeric, cid2 numeric, placa text) ON COMMIT DROP;
INSERT INTO demo_mdfe_d VALUES
  (213002, 1, 9, 315, 'PR', '41', '12345678000195', 'Frigorífico Vale do Iguaçu Ltda', 1, 2, 3, 'BCD4E56'),
  (213003, 2, 1550, 121, 'SP', '35', '23456789000195', 'Distribuidora de Carnes Serra Azul Ltda', 5, 6, 2, 'RHQ2J89'),
  (213004, 3, 15601, 131, 'PR', '41', '45678912000155', 'Frigorífico Campos Gerais Ltda', 4, 2, 3, 'AXB3F21');

INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) SELECT d.id, d.emp FROM demo_mdfe_d d;
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, chave_acesso, situacao)
SELECT 10 * d.id + n, d.id, d.emp, k || velmo_mat.digito_chave_nfe(k), 'A'
  FROM demo_mdfe_d d CROSS JOIN generate_series(1, 3) n
 CROSS JOIN LATERAL (SELECT d.cuf || to_char(velmo.sysdate(), 'YYMM') || d.cnpj || '57' || '001'
                            || lpad(CAST(10 * (d.id - 213000) + n AS text), 9, '0') || '1' || lpad(CAST(10 * (d.id - 213000) + n AS text), 8, '0') AS k) c;

INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, numero_mdfe, serie, data_emissao, situacao,
       situacao_fechamento, forma_emissao, tipo_emitente, tipo_transportador, modelo_codigo_documento, chave_acesso, uf_inicio,
       uf_fim, quantidade_cte, total_valor_mercadoria_transp, codigo_unidade_carga, peso_bruto, tipo_carga, produto_predominante,
       codigo_classificacao_fiscal, rntrc, veiculo1_placa, emitente_cnpj, emitente_razao_social, informacao_complementar)
SELECT d.id, d.emp, d.rom, d.numero, '1', k.emissao, 'D', 'F', 1, 2, 1, '58', k.k43 || velmo_mat.digito_chave_nfe(k.k43), d.uf,
       'PR', 3, 31450.00 + 1000 * d.emp, '01', 15720.50, 5, 'CARNE BOVINA RESFRIADA', 201001, '45678912', d.placa, d.cnpj, d.razao,
       'Aguardando o envio'
  FROM demo_mdfe_d d
 CROSS JOIN LATERAL (SELECT CAST(date_trunc('hour', velmo.sysdate()) AS timestamp(0)) AS emissao) e
 CROSS JOIN LATERAL (SELECT d.cuf || to_char(e.emissao, 'YYMM') || d.cnpj || '58' || '001' || lpad(CAST(d.numero AS text), 9, '0')
                            || '1' || lpad(CAST(d.id - 213000 AS text), 8, '0') AS k43, e.emissao) k;

INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte, id_cidade_descarga)
SELECT 10 * d.id + n, d.id, 10 * d.id + n, CASE n WHEN 1 THEN d.cid1 ELSE d.cid2 END
  FROM demo_mdfe_d d CROSS JOIN generate_series(1, 3) n;
INSERT INTO velmo_fis.mdfe_municipio_carregamento (id_mdfe_municipio_carregamento, id_mdfe, id_cidade)
SELECT d.id, d.id, d.cid_carga FROM demo_mdfe_d d;
INSERT INTO velmo_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, ordem, codigo_interno, placa, tara, capacidade_kg, capacidade_m3,
       tipo_rodado, tipo_carroceria, uf, proprietario_terceiro)
SELECT d.id, d.id, 1, 'T1', d.placa, 9000, 30000, 90, '03', '02', d.uf, 0 FROM demo_mdfe_d d;
INSERT INTO velmo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
SELECT d.id, d.id, 'JOÃO DA SILVA', '52998224725' FROM demo_mdfe_d d;
INSERT INTO velmo_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, ciot, cnpj_responsavel)
SELECT d.id, d.id, '21300000000' || d.emp, d.cnpj FROM demo_mdfe_d d;
INSERT INTO velmo_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador, numero_compra, valor,
       tipo_vale_pedagio, categoria_combinacao_veicular)
SELECT d.id, d.id, '04128563000110', d.cnpj, '21300' || d.emp, 95.40, '01', 4 FROM demo_mdfe_d d;
INSERT INTO velmo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora, cnpj_seguradora,
       numero_apolice)
SELECT d.id, d.id, 1, d.cnpj, 'SEGURADORA ESTRADA', '33444555000181', 'AP-2130' || d.emp FROM demo_mdfe_d d;
INSERT INTO velmo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)
SELECT d.id, d.id, '0641213000000' || (d.id - 213000) FROM demo_mdfe_d d;

SELECT setval('velmo_fis.sq_mdfe_seguro', CAST((SELECT max(id_mdfe_seguro) FROM velmo_fis.mdfe_seguro) AS bigint));
SELECT setval('velmo_fis.sq_mdfe_seguro_averbacao', CAST((SELECT max(id_mdfe_seguro_averbacao) FROM velmo_fis.mdfe_seguro_averbacao) AS bigint));
