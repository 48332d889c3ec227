-- Trip 152001 of company 3 (CT-e 15201, the freight-letter demo) gets its issuer, vehicle, two
-- drivers and three fuel supply orders (one filling the tank, one of 300 litres, one of 120): the
-- supply order of that CT-e prints three orders; company 3's letters follow the
-- header rule (the CT-e's letter has a CIOT, so its issuer block shows and its title does not).
UPDATE velmo_ven.parametros SET retirar_cabecalho_carta_frete = 1 WHERE codigo_empresa = 3;

INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj, inscricao_estadual, endereco, numero, bairro, cidade, uf, telefone, tipo_pessoa)
VALUES (197001, 'FRIGORIFICO VELMO EXPEDICAO', '45678912000155', '9087654321', 'RODOVIA PR 445', '1200', 'DISTRITO INDUSTRIAL',
        'LONDRINA', 'PR', '(43) 3025-1970', 'J'),
       (197002, 'AUTO POSTO TREVO', '33222111000190', NULL, 'AV. DAS TORRES', '80', 'CENTRO', 'CAMBE', 'PR', NULL, 'J'),
       (197003, 'MARCOS GERENTE DE FROTA', NULL, NULL, NULL, NULL, NULL, 'LONDRINA', 'PR', NULL, 'F');
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (197001, 197002, 'AUTO POSTO TREVO LTDA');
INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, cpf) VALUES (197001, 'JOSE DA ESTRADA', '15200115205'),
                                                                      (197002, 'ANTONIO AJUDANTE', '19700219771');
INSERT INTO velmo_fro.equipamento (codigo_equipamento, numero_placa) VALUES (197001, 'BRA2E19');
UPDATE velmo_fis.cte_viagem SET id_emitente = 197001, codigo_veiculo = 197001 WHERE id_cte_viagem = 152001;
INSERT INTO velmo_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, codigo_funcionario)
VALUES (197001, 152001, 197001), (197002, 152001, 197002);
INSERT INTO velmo_fis.cte_viagem_abastecimento (codigo_ordem_abastecimento, id_cte_viagem, codigo_fornecedor, completar_tanque, quantidade,
       id_entidade_gerente)
VALUES (1971, 152001, 197001, 1, NULL, 197003), (1972, 152001, 197001, 0, 300, 197003), (1973, 152001, 197001, 0, 120, 197003);
