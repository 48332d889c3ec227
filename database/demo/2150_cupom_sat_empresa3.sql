-- A CF-e SAT coupon of company 3 in typing at station 1 (the SAT reached through the demo's
-- document server at 127.0.0.1:18952): two items paid in cash, for the point-of-sale window's
-- SAT send, resend and cancellation. The station's document-server values, where still empty.
INSERT INTO velmo_pdv.parametros (codigo_empresa, sat_delimitador, cnpj_software_house, identificacao_ambiente_nfce)
VALUES (3, '|', '16716114000172', 2)
ON CONFLICT (codigo_empresa) DO UPDATE
   SET sat_delimitador = COALESCE(velmo_pdv.parametros.sat_delimitador, EXCLUDED.sat_delimitador),
       cnpj_software_house = COALESCE(velmo_pdv.parametros.cnpj_software_house, EXCLUDED.cnpj_software_house);
INSERT INTO velmo_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (3, 59)
ON CONFLICT (codigo_empresa) DO UPDATE
   SET sat_id_modelo_documento = COALESCE(velmo_pdv.parametro_empresa.sat_id_modelo_documento, EXCLUDED.sat_id_modelo_documento);

UPDATE velmo_pdv.parametros
   SET edoc_host = COALESCE(edoc_host, '127.0.0.1'), edoc_porta = COALESCE(edoc_porta, '18952'),
       edoc_grupo = COALESCE(edoc_grupo, 'DEMO'), edoc_usuario = COALESCE(edoc_usuario, 'faturamento'),
       edoc_senha = COALESCE(edoc_senha, 'demo-edoc'), edoc_delimitador = COALESCE(edoc_delimitador, '|')
 WHERE codigo_empresa = 1;

INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, cpf, valor_troco, valor_aproximado_tributos,
       valor_total_tributos, situacao, criacao_user)
VALUES (2150001, 3, 1, 2150, '00000000000', 0.60, 21.04, 21.04, 'D', 'VELMO');
INSERT INTO velmo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao, quantidade,
       valor_unitario, valor_desconto, valor_aproximado_tributos, origem, icms_cst, icms_aliquota, pis_cst, pis_base_calculo,
       pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor)
VALUES (2150001, 2150001, 1, 1, '5102', 1.0450, 79.90, 0, 15.03, '0', '000', 18.00, '01', 83.50, 1.65, 1.38, '01', 83.50, 7.60, 6.35),
       (2150002, 2150001, 2, 3, '5405', 0.5700, 32.90, 0, 6.01, '0', '060', NULL, '04', NULL, NULL, NULL, '04', NULL, NULL, NULL);
INSERT INTO velmo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, codigo_forma_pagamento, origem, valor)
VALUES (2150001, 2150001, 1, 'M', 102.85);
