-- The cargo insurance of company 2's trip 988001 on the document-server panel: its CT-e 8801 is
-- insured by the issuer with an insurer that endorses through the endorsement web service and
-- retries a failed cancellation during 5 days after the CT-e's emission; the trip order carries
-- the same insurer, so an endorsement numbers it too.
INSERT INTO velmo_fis.seguradora (id_seguradora, nome, cnpj, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service,
       bo_enviar_averbacao_pendente, numero_dia_envio)
VALUES (988001, 'Seguradora Serra Azul de Cargas', '34567890000112', 1, '00988001', 'serraazul.demo', 'demo-averbacao', 1, 5);
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, apolice, valor_carga)
VALUES (988001, 988001, 988001, 4, 'AP-988001', 31600.00);
INSERT INTO velmo_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora)
VALUES (988001, 988001, 988001);
