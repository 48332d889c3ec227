-- Trip monitoring on the ApisulLog SMP service for company 2 (whose demo layout stays Trafegus:
-- layout_integracao 'A' turns this service on): the service registered with its
-- integration token under the resource "SMP", the transport operation types' service codes, and
-- the authorised load 14 with a trailer, a departure hour, an operation type and a tracked
-- tractor. The service's address is the setting VELMO_SERVICO_SMP; without it the send says so.
INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, usuario, senha, token)
VALUES (1570, 'ApisulLog', 'velmo-demo', 'senha-demo-apisul', '4711');
INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome) VALUES (15701, 1570, 'SMP');

UPDATE velmo_ven.parametros SET id_api_apisul = 1570, cnpj_embarcador_apisullog = '23456789000195'
 WHERE codigo_empresa = 2;

UPDATE velmo_ven.tipo_operacao_transp SET codigo_integracao_apisullog = id_tipo_operacao_transp;

UPDATE velmo_ven.romaneio SET placa_carreta = 'RHQ2J90', horario_saida = '09:00', id_tipo_operacao_transp = 2,
       observacoes = 'Carga refrigerada: manter a -18 °C'
 WHERE sequencial_romaneio = 14;
UPDATE velmo_fro.equipamento SET numero_rastreador = 'ONX-204871', id_fabricante_rastreador = 3, id_tipo_comunicacao_rastreador = 1
 WHERE codigo_equipamento = 3;
