-- CT-e on the document-server panel: company 2 ("M") carries, on trip 988001, two closed CT-e in
-- typing of the modal layout 4.00 for note 117 of its billed load 10 of today: 988001 with an
-- NF-e, a vehicle and a driver, and 988002 the complement of 988001's values. Opening the panel
-- on load 10 shows the trip tab with both; the trip entry (key 14 = 988001) opens on them too.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, endereco, numero, bairro, codigo_cidade, uf, cep,
       telefone, cpf_cnpj, inscricao_estadual, tipo_pessoa, email)
VALUES (988001, 988001, 'DISTRIBUIDORA DE CARNES SERRA AZUL LTDA', 'SERRA AZUL', 1, 'AVENIDA DAS AMOREIRAS', '1200', 'PARQUE ITALIA', 6,
        'SP', '13050-000', '(19) 3232-1000', '23.456.789/0001-95', '244123456119', 'J', 'expedicao@serraazul.test'),
       (988002, 988002, 'EMPORIO SERRA AZUL LTDA', 'EMPORIO', 1, 'RUA BARAO DE JAGUARA', '850', 'CENTRO', 5, 'SP', '01010-000',
        '(11) 3322-4455', '61.810.234/0001-99', '110042490114', 'J', 'compras@emporio.test');
INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (988002, 988002, 'FA', 'faturamento@emporio.test');

INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (988001, 'CT-E RODOVIARIO SP', 0);
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao)
VALUES ('FRT988001', 'UN', 'FRETE PESO'), ('FRT988002', 'UN', 'PEDAGIO');
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (988001, 2);
INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida)
VALUES (988001, 988001, 117, 1117);

CREATE TEMP TABLE demo_srv_cte_chave ON COMMIT DROP AS
SELECT n.id, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (VALUES (988001, 8801), (988002, 8802)) n(id, numero)
 CROSS JOIN LATERAL (SELECT '35' || to_char(velmo.sysdate(), 'YYMM') || '2345678900019557002' || lpad(CAST(n.numero AS text), 9, '0')
                            || '1' || lpad(CAST(n.id - 900000 AS text), 8, '0') AS k43) k;

INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, codigo_empresa, id_categoria_cte, id_entidade_emit, chave_acesso,
       situacao, numero_documento, serie, especie, data_emissao, cfop, natureza_operacao, versao_modal, tipo_cte, tipo_servico,
       forma_emissao, fechado, cidade_envio, cidade_inicio, cidade_fim, retira, remetente_id_entidade, destinatario_id_entidade,
       tomador_papel, valor_prestacao_servico_total, valor_receber, valor_total_carga, produto_predominante, cst_icms, base_icms,
       aliquota_icms, valor_icms, rntrc, usuario_criacao, observacao)
SELECT c.id, 988001, 988001, 2, 988001, 988001, c.chave, 'D', c.numero, '2', 'CTE',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '9 hours', 5353, 'PRESTACAO DE SERVICO DE TRANSPORTE',
       '4.00', CASE c.id WHEN 988002 THEN 1 ELSE 0 END, 0, 1, 1, 6, 6, 5, 1, 988001, 988002, 3,
       CASE c.id WHEN 988002 THEN 95.00 ELSE 1480.00 END, CASE c.id WHEN 988002 THEN 95.00 ELSE 1480.00 END,
       CASE c.id WHEN 988002 THEN NULL ELSE 31600.00 END, 'CARNE BOVINA RESFRIADA', '00',
       CASE c.id WHEN 988002 THEN 95.00 ELSE 1480.00 END, 12.00, CASE c.id WHEN 988002 THEN 11.40 ELSE 177.60 END, '23456789',
       'VELMO', CASE c.id WHEN 988001 THEN 'CARGA REFRIGERADA: MANTER ENTRE 0 E 4 GRAUS' END
  FROM demo_srv_cte_chave c;
UPDATE velmo_fis.cte SET chave_cte_complementado = (SELECT chave FROM demo_srv_cte_chave WHERE id = 988001) WHERE id_cte = 988002;

-- The NF-e's key as the authority gave it (the note is sent later, by the load's send).
INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso)
SELECT 988001, 988001, '55', k || velmo_mat.digito_chave_nfe(k)
  FROM (SELECT '35' || to_char(velmo.sysdate(), 'YYMM') || '2345678900019555001000000117100000117' AS k) c;
INSERT INTO velmo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor)
VALUES (988001, 988001, 'FRT988001', 1380.00), (988002, 988001, 'FRT988002', 100.00);
INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
VALUES (988001, 988001, '01', 'PESO BRUTO', 15800.0);
INSERT INTO velmo_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso)
SELECT 988001, 988002, chave FROM demo_srv_cte_chave WHERE id = 988001;
INSERT INTO velmo_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, renavam, placa, tara, capacidade_kg, tipo_propriedade,
       tipo_rodado, tipo_carroceria, uf)
VALUES (988001, 988001, 'SA01', '87654321', 'SAZ1A23', 8200, 24000, 'P', '03', '02', 'SP'),
       (988002, 988002, 'SA01', '87654321', 'SAZ1A23', 8200, 24000, 'P', '03', '02', 'SP');
INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf)
VALUES (988001, 988001, 'JOSE RIBEIRO', '39053344705'), (988002, 988002, 'JOSE RIBEIRO', '39053344705');
