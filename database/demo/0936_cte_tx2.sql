-- CT-e of the demo: company 3 carries, on trip 936001 of today, two CT-e in typing of the modal
-- layout 4.00: 936001 for its authorised NF-e 9452, and 936002 the complement of 936001's values;
-- each with its vehicle, driver and insurance. The NF-e is named by its id (the note's key is read
-- when the CT-e is written). The layout takes one kind of document per CT-e, so 936001 carries no
-- paper note beside its NF-e.
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (980001, 'Ponta Grossa', 'PR', 4119905)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, endereco, numero, bairro, codigo_cidade, uf, cep,
       telefone, cpf_cnpj, inscricao_estadual, tipo_pessoa, email)
VALUES (936001, 936001, 'FRIGORIFICO CAMPOS GERAIS LTDA', 'CAMPOS GERAIS', 1, 'RODOVIA BR 376', 'KM 500', 'DISTRITO INDUSTRIAL', 980001,
        'PR', '84010-000', '(42) 3220-1000', '45.678.912/0001-55', '9088877766', 'J', 'expedicao@camposgerais.test'),
       (936002, 936002, 'CASA DE CARNES BOI DE OURO LTDA', 'BOI DE OURO', 1, 'RUA XV DE NOVEMBRO', '1200', 'CENTRO', 2, 'PR',
        '80020-000', '(41) 3223-4455', '61.222.333/0001-40', '9061222333', 'J', 'compras@boideouro.test');

INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (936001, 'CT-E RODOVIARIO', 0)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao)
VALUES ('FRT936001', 'UN', 'FRETE PESO'), ('FRT936002', 'UN', 'PEDAGIO');
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (936001, 3);

CREATE TEMP TABLE demo_cte_chave ON COMMIT DROP AS
SELECT n.id, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (VALUES (936001, 9361), (936002, 9362)) n(id, numero)
 CROSS JOIN LATERAL (SELECT '41' || to_char(velmo.sysdate(), 'YYMM') || '4567891200015557001' || lpad(CAST(n.numero AS text), 9, '0')
                            || '1' || lpad(CAST(n.id - 900000 AS text), 8, '0') AS k43) k;

INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, id_categoria_cte, chave_acesso, situacao, numero_documento, serie,
       especie, data_emissao, cfop, natureza_operacao, versao_modal, tipo_cte, tipo_servico, forma_emissao, fechado, cidade_envio,
       cidade_inicio, cidade_fim, retira, remetente_id_entidade, destinatario_id_entidade, tomador_papel, valor_prestacao_servico_total,
       valor_receber, valor_total_carga, produto_predominante, cst_icms, base_icms, aliquota_icms, valor_icms, rntrc, observacao)
SELECT c.id, 936001, 3, 936001, c.chave, 'D', c.numero, '1', 'CTE',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '10 hours', 5353, 'PRESTACAO DE SERVICO DE TRANSPORTE',
       '4.00', CASE c.id WHEN 936002 THEN 1 ELSE 0 END, 0, 1, 1, 980001, 980001, 2, 1, 936001, 936002, 0,
       CASE c.id WHEN 936002 THEN 120.00 ELSE 2350.00 END, CASE c.id WHEN 936002 THEN 120.00 ELSE 2350.00 END,
       CASE c.id WHEN 936002 THEN NULL ELSE 52900.00 END, 'CARNE BOVINA RESFRIADA', '00',
       CASE c.id WHEN 936002 THEN 120.00 ELSE 2350.00 END, 12.00, CASE c.id WHEN 936002 THEN 14.40 ELSE 282.00 END, '45678912',
       CASE c.id WHEN 936001 THEN 'CARGA REFRIGERADA: MANTER ENTRE 0 E 4 GRAUS' END
  FROM demo_cte_chave c;
UPDATE velmo_fis.cte SET chave_cte_complementado = (SELECT chave FROM demo_cte_chave WHERE id = 936001) WHERE id_cte = 936002;

INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, modelo, id_nota_fiscal) VALUES (936001, 936001, '55', 9452);
INSERT INTO velmo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor)
VALUES (936001, 936001, 'FRT936001', 2200.00), (936002, 936001, 'FRT936002', 150.00);
INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
VALUES (936001, 936001, '01', 'PESO BRUTO', 26450.0), (936002, 936001, '03', 'CAIXAS', 1058);
INSERT INTO velmo_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso)
SELECT 936001, 936002, chave FROM demo_cte_chave WHERE id = 936001;
INSERT INTO velmo_fis.seguradora (id_seguradora, nome) VALUES (936001, 'SEGURADORA CAMPOS');
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, apolice, numero_averbacao, valor_carga)
VALUES (936001, 936001, 4, 936001, 'AP-936', NULL, 52900.00), (936002, 936002, 4, 936001, 'AP-936', NULL, NULL);
INSERT INTO velmo_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, renavam, placa, tara, capacidade_kg, tipo_propriedade,
       tipo_rodado, tipo_carroceria, uf)
VALUES (936001, 936001, 'CG01', '98765432', 'BRA2E19', 9500, 28000, 'P', '03', '02', 'PR'),
       (936002, 936002, 'CG01', '98765432', 'BRA2E19', 9500, 28000, 'P', '03', '02', 'PR');
INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf)
VALUES (936001, 936001, 'ANTONIO PEREIRA', '52998224725'), (936002, 936002, 'ANTONIO PEREIRA', '52998224725');
