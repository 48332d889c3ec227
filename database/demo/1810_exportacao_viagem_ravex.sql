-- Company 3's trip export to Ravex's SOAP trip service, registered beside its REST monitoring:
-- layout_integracao 'R' of velmo_ven.parametros switches the company to it, and the e-document
-- panels then export a sent load's trip (load 15601) and cancel it with its notes. The demo's
-- REST peer answers the service at 127.0.0.1:18950/sivirafull/Service.asmx for user "velmo-demo".
UPDATE velmo_ven.parametros SET web_service_url = 'http://127.0.0.1:18950/sivirafull/Service.asmx',
       web_service_usuario = 'velmo-demo', web_service_senha = 'senha-demo-ravex', codigo_cancelamento = '7'
 WHERE codigo_empresa = 3;
-- The trip's origin city and region.
INSERT INTO velmo_fin.cep (cep, codigo_cidade)
SELECT e.cep, (SELECT MIN(id_cidade) FROM velmo_fin.cidade) FROM velmo_fis.empresa e
 WHERE e.codigo_empresa = 3 AND e.cep IS NOT NULL AND NOT EXISTS (SELECT 1 FROM velmo_fin.cep c WHERE c.cep = e.cep);
UPDATE velmo_ven.romaneio SET sequencial_regiao_venda = (SELECT MIN(sequencial_regiao_venda) FROM velmo_fin.regiao_venda)
 WHERE sequencial_romaneio = 15601 AND sequencial_regiao_venda IS NULL;
