-- The documents company 1's purchase notes reference: a freight category whose notes reference
-- outgoing notes, with a freight note of the loads' carrier (supplier 2910, carrier 1) that references the three notes of load 3430 (one of them
-- in the transshipped child load 3431, referenced under the master load); load 3432 with two
-- notes nobody references yet; an asset note that references a purchase note and an outgoing
-- note by hand; a cattle rancher with two rural properties; two authorised CT-e of supplier
-- 2501 for a CT-e note to reference.
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, livro_fiscal, conta_debito, frete,
       devolucao, imprime_nota_devolucao, solicitar_boletim_ocorrencia, credito_icms_ativo_permanente, informar_equipamento_item,
       relacionar_documentos, contrato_despesa, exige_ordem_abastecimento, exige_ordem_compra_animais, importacao,
       portaria_cat108_2013, utiliza_invoice, id_modelo_documento_efd, tipo_frete, obrigatorio_ordem_compra,
       permitir_digitacao_manual, permite_relacionar_romaneio)
VALUES (3430, 'Frete Documentos Relacionados', 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2702, 'C', 0, 1, 1)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
UPDATE velmo_mat.categoria_nota_entrada SET permitir_digitacao_manual = 1 WHERE id_categoria_nota_entrada = 2704;

INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre, data, situacao, transbordo_carga,
       sequencial_transportadora)
VALUES (3430, 1, NULL, date_trunc('day', velmo.sysdate()) - interval '3 day', 'F', 0, 1),
       (3431, 1, 3430, date_trunc('day', velmo.sysdate()) - interval '3 day', 'F', 1, 1),
       (3432, 1, NULL, date_trunc('day', velmo.sysdate()) - interval '2 day', 'F', 0, 1)
ON CONFLICT (sequencial_romaneio) DO NOTHING;

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio, codigo_cliente, especie,
       serie, data_saida, data_emissao, valor_total, situacao)
VALUES (3430, 34301, 1, 3430, 1, 'NFe', '1', date_trunc('day', velmo.sysdate()) - interval '3 day',
        date_trunc('day', velmo.sysdate()) - interval '3 day', 1250.00, 'F'),
       (3431, 34302, 1, 3430, 2, 'NFe', '1', date_trunc('day', velmo.sysdate()) - interval '3 day',
        date_trunc('day', velmo.sysdate()) - interval '3 day', 980.40, 'F'),
       (3432, 34303, 1, 3431, 3, 'NFe', '1', date_trunc('day', velmo.sysdate()) - interval '3 day',
        date_trunc('day', velmo.sysdate()) - interval '3 day', 2310.75, 'F'),
       (3433, 34304, 1, NULL, 4, 'NFe', '1', date_trunc('day', velmo.sysdate()) - interval '5 day',
        date_trunc('day', velmo.sysdate()) - interval '5 day', 415.00, 'F'),
       (3434, 34305, 1, 3432, 1, 'NFe', '1', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '2 day', 760.00, 'F'),
       (3435, 34306, 1, 3432, 2, 'NFe', '1', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '2 day', 540.20, 'F')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, codigo_cliente, id_categoria_nota_entrada, situacao, origem, codigo_funcionario,
       codigo_indice, codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias,
       valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual,
       tipo_documentos_relacionados)
VALUES (3430, 1, 3430, '1', 'CTe', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2910, NULL, 3430, 'A', 'M', 2501, 1, '57', 2702, 0, 0, 0, 0,
        320.00, 0, 320.00, 'C', 'N', 0, 0, 'NS'),
       (3431, 1, 3431, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2501, NULL, 2704, 'A', 'M', 2501, 1, '01', 2703, 0, 0, 0, 0,
        0, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, nota_entrada_relacionada,
       nota_saida_relacionada, sequencial_romaneio)
VALUES (3430, 3430, 'S', NULL, 3430, 3430),
       (3431, 3430, 'S', NULL, 3431, 3430),
       (3432, 3430, 'S', NULL, 3432, 3430),
       (3433, 3431, 'E', 2701, NULL, NULL),
       (3434, 3431, 'S', NULL, 3433, NULL)
ON CONFLICT (id_nota_entrada_documentos) DO NOTHING;
SELECT setval('velmo_mat.sq_nota_entrada_documentos', GREATEST((SELECT last_value FROM velmo_mat.sq_nota_entrada_documentos), 3449));

-- The rancher: an entity of type 5 with a CPF, one property with a CNPJ of its own and one without.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, cpf_cnpj, uf)
VALUES (3430, 3430, 'Pedro Almeida Campos', 'Fazendas Campos', 1, '12345678909', 'PR')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO velmo_ven.relacionamento_entidade (id_entidade, id_tipo_relacionamento) VALUES (3430, 5)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.pecuarista (id_entidade, possui_cnpj, cpf_cnpj, cnpj) VALUES (3430, 0, '12345678909', NULL)
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cep, cidade, uf, inscricao_produtor, id_entidade, cgc)
VALUES (3430, 'Fazenda Santa Rita', 'Estrada do Cerne, km 12', '84010-000', 'Ponta Grossa', 'PR', '1023456', 3430, '11222333000181'),
       (3431, 'Sítio Boa Vista', 'Linha Boa Vista, s/n', '84010-000', 'Ponta Grossa', 'PR', '1023457', 3430, NULL)
ON CONFLICT (id_propriedade_rural) DO NOTHING;

-- A freight category note of kind CT-e, and the CT-e it may reference.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, codigo_cliente, id_categoria_nota_entrada, situacao, origem, codigo_funcionario,
       codigo_indice, codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias,
       valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual,
       tipo_documentos_relacionados)
VALUES (3432, 1, 3432, '1', 'CTe', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2501, NULL, 3430, 'A', 'M', 2501, 1, '57', 2702, 0, 0, 0, 0,
        150.00, 0, 150.00, 'C', 'N', 0, 0, 'CT')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (3430, 1) ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, numero_documento, serie, especie, data_emissao,
       chave_acesso, id_entidade_emit, tomador_id_entidade, valor_prestacao_servico_total)
VALUES (3430, 3430, 1, 'A', 3430, '1', 'CTe', date_trunc('day', velmo.sysdate()) - interval '4 day',
        '41261225010001000148570010000034301000034300', 2501, NULL, 150.00),
       (3431, 3430, 1, 'A', 3431, '1', 'CTe', date_trunc('day', velmo.sysdate()) - interval '3 day',
        '41261225010001000148570010000034311000034310', NULL, 2501, 95.00)
ON CONFLICT (id_cte) DO NOTHING;
