-- Trip monitoring on Trafegus for company 2: the platform registered at the demo's REST peer on
-- 127.0.0.1:18950 (scripts/run starts it, with the application code), and load 1550 of two days
-- ago, its note authorised, ready to be sent from the billing workspace's monitoring action.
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

-- Load 1550: a copy of company 2's load 14 (vehicle, driver, carrier, its order of customer 7 and
-- the order's items) two days ago, its NF-e authorised; note 3550, below company 2's numbers, so
-- that the next billing numbers as before.
CREATE TEMP TABLE demo_r AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 14;
UPDATE demo_r SET sequencial_romaneio = 1550, data = data - interval '1 day', data_saida = data_saida - interval '1 day',
       polyline_roteirizador = 'h~fkCnbm_H', status_monitoramento = NULL, id_viagem_trafegus = NULL;
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_r;

CREATE TEMP TABLE demo_p AS SELECT * FROM velmo_ven.pedido WHERE sequencial_romaneio = 14;
UPDATE demo_p SET sequencial_pedido = 15500 + sequencial_pedido % 100, numero_pedido = 15500 + sequencial_pedido % 100,
       sequencial_romaneio = 1550, ordem_carregamento = 1;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_p;

CREATE TEMP TABLE demo_i AS SELECT i.* FROM velmo_ven.item_pedido i JOIN velmo_ven.pedido p USING (sequencial_pedido)
 WHERE p.sequencial_romaneio = 14;
UPDATE demo_i SET sequencial_item_pedido = 1550000 + sequencial_item_pedido % 10000, sequencial_pedido = 15500 + sequencial_pedido % 100;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_i;

CREATE TEMP TABLE demo_nf AS SELECT f.* FROM velmo_nfe.nota_fiscal f JOIN velmo_mat.nota_saida n USING (id_nota_fiscal)
 WHERE n.sequencial_romaneio = 14;
UPDATE demo_nf SET id_nota_fiscal = 15500 + id_nota_fiscal % 100, numero_documento = 3550, situacao = 'A',
       data_emissao = data_emissao - interval '1 day',
       chave_acesso = '35' || to_char(data_emissao - interval '1 day', 'YYMM') || '23456789000195' || '55001'
                      || lpad('3550', 9, '0') || '1' || lpad(CAST(15500 + id_nota_fiscal % 100 AS text), 8, '0') || '7';
INSERT INTO velmo_nfe.nota_fiscal SELECT * FROM demo_nf;

CREATE TEMP TABLE demo_n AS SELECT * FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 14;
UPDATE demo_n SET sequencial_nota_saida = 15500 + sequencial_nota_saida % 100, nota_saida = 3550,
       id_nota_fiscal = 15500 + id_nota_fiscal % 100, sequencial_pedido = 15500 + sequencial_pedido % 100, sequencial_romaneio = 1550,
       situacao = 'I', data_saida = data_saida - interval '1 day', data_emissao = data_emissao - interval '1 day';
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_n;

DROP TABLE demo_r, demo_p, demo_i, demo_nf, demo_n;

UPDATE velmo_fro.equipamento SET tipo_rodado = '02'
 WHERE codigo_equipamento = (SELECT codigo_veiculo FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1550) AND tipo_rodado IS NULL;
