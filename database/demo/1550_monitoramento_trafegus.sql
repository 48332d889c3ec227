-- Trip monitoring on Trafegus for company 2: the platform registered at the demo's REST peer on
-- 127.0.0.1:18950 (scripts/run starts it, with the application code), and load 14 ready to be
-- sent from the billing workspace's monitoring action.
INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (1550, 'Trafegus', 'http://127.0.0.1:18950/trafegus/', 'velmo-demo', 'senha-demo-trafegus');
INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES
  (15501, 1550, 'Authenticate', 'login'),
  (15502, 1550, 'BuscarVeiculo', 'veiculo/'),
  (15503, 1550, 'EnviarVeiculo', 'veiculo'),
  (15504, 1550, 'BuscarMotorista', 'motorista/'),
  (15505, 1550, 'EnviarMotorista', 'motorista'),
  (15506, 1550, 'BuscarAjudante', 'ajudante/'),
  (15507, 1550, 'EnviarAjudante', 'ajudante'),
  (15508, 1550, 'BuscarTransportador', 'transportador/'),
  (15509, 1550, 'EnviarTransportador', 'transportador'),
  (15510, 1550, 'InserirViagem', 'viagem'),
  (15511, 1550, 'enviarViagem', 'viagem'),
  (15512, 1550, 'AtualizarViagem', 'viagem/:id_viagem/status'),
  (15513, 1550, 'efetivarviagem', 'viagem/:id_viagem/status'),
  (15514, 1550, 'cancelarViagem', 'viagem/:id_viagem/status');

UPDATE velmo_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 1550, codigo_pgr_padrao = 101,
       utiliza_monitoramento_viagem = 1
 WHERE codigo_empresa = 2;

UPDATE velmo_fis.empresa SET nome_fantasia = 'Serra Azul Carnes', endereco = 'Avenida das Amoreiras', numero = '1200',
       bairro = 'Parque Itália', codigo_cidade = (SELECT min(id_cidade) FROM velmo_fin.cidade WHERE descricao = 'Campinas')
 WHERE codigo_empresa = 2;
UPDATE velmo_fin.cliente SET latitude = '-22.9071', longitude = '-47.0632' WHERE codigo_cliente = 7;
UPDATE velmo_ven.romaneio SET polyline_roteirizador = 'h~fkCnbm_H' WHERE sequencial_romaneio = 14;
UPDATE velmo_fro.equipamento SET tipo_rodado = '02'
 WHERE codigo_equipamento = (SELECT codigo_veiculo FROM velmo_ven.romaneio WHERE sequencial_romaneio = 14) AND tipo_rodado IS NULL;
