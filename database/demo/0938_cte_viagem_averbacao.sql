-- CT-e of company 3 on the in-process panel: trip 9381 with a CT-e in typing and an authorised
-- one whose cargo insurance (the issuer's) was endorsed; the insurer is not served by the
-- endorsement web service, so a send endorses nothing on the demo.
INSERT INTO velmo_fis.seguradora (id_seguradora, nome, cnpj, utiliza_web_service)
VALUES (9381, 'Seguradora de Cargas Demonstração', '12345678000199', 0);
INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (9381, 'Frete próprio', 0);
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (9381, 3);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, tipo_cte, forma_emissao, modelo, especie, serie,
                           numero_documento, id_categoria_cte, nome_destinatario, data_emissao, valor_total_carga,
                           valor_prestacao_servico_total, usuario_criacao, numero_protocolo, data_autorizacao, chave_acesso)
VALUES (93811, 9381, 3, 'D', 1, 0, 1, '57', 'CTE', '1', 9381, 9381, 'Supermercado Demonstração', velmo.sysdate(), 48500.00, 1250.00,
        'DEMO', NULL, NULL, NULL),
       (93812, 9381, 3, 'A', 1, 0, 1, '57', 'CTE', '1', 9382, 9381, 'Supermercado Demonstração', velmo.sysdate(), 31200.00, 980.00,
        'DEMO', '141260000093812', velmo.sysdate(), '41261245678912000155570010000093821000093812');
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao, numero_averbacao)
VALUES (93811, 93811, 9381, 4, NULL, NULL), (93812, 93812, 9381, 4, 'A', '06412011800000093812');
