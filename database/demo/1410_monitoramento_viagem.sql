-- Trip monitoring on PathFind for company 1: the service registered at the demo's REST peer on
-- 127.0.0.1:18950 (scripts/run starts it), which answers its login, and the authorised load 13
-- with a route and a point of interest on every order. The billing workspace shows its
-- monitoring action once "utiliza_monitoramento_viagem" is set for the company.
INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)
VALUES (1410, 'PathFind', 'http://127.0.0.1:18950/pathfind/', 'velmo-demo', 'uuid-demo-pathfind', 'DEMO');
INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES
  (14101, 1410, 'Authenticate', 'login'),
  (14102, 1410, 'confirmarCarregamento', 'confirmarCarregamento'),
  (14103, 1410, 'consultarliberacaoViagem', 'consultarliberacaoViagem'),
  (14104, 1410, 'liberarViagem', 'liberarViagem'),
  (14105, 1410, 'consultaliberacaoViagem', 'consultaliberacaoViagem'),
  (14106, 1410, 'reverterliberacaoViagem', 'reverterliberacaoViagem');

UPDATE velmo_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 1410 WHERE codigo_empresa = 1;

UPDATE velmo_fro.equipamento SET tipo_rodado = '03', descricao_equipamento = 'Cavalo mecânico 6x2'
 WHERE codigo_equipamento = (SELECT codigo_veiculo FROM velmo_ven.romaneio WHERE sequencial_romaneio = 13);
UPDATE velmo_ven.pedido SET rota_monitoramento_id = 'ROTA-' || sequencial_pedido, rota_monitoramento_poi = 'CD-CURITIBA'
 WHERE sequencial_romaneio = 13;
