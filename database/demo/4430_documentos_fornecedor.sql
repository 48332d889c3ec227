-- The suppliers' documents of today addressed to company 1, on the "Importação XML" tab of the
-- purchase-note list: NF-e pending, acknowledged, confirmed, with its XML downloaded, cancelled,
-- imported by hand, disowned and hidden; CT-e pending and in disagreement.
INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, nsu, handle, dhemi, tipo_consulta, serie, nnf,
       situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, xml_exportado,
       arquivo_xml_invalido, chave_importadamanual, webservice_retorno, data_hora_criacao, ignorar_importacao, origem_xml)
SELECT d.id, '4126122501000100014855001' || lpad(CAST(d.id AS varchar), 9, '0') || '1' || lpad(CAST(d.id AS varchar), 8, '0') || '0', 1,
       d.id, CAST(d.id AS varchar), date_trunc('day', velmo.sysdate()) + interval '9 hour', 'NFE', 1, d.id, d.situacao, 1000 + d.id % 100,
       '25010001000148', 'Frigorífico Campo Verde Ltda', d.ciencia, d.xml, d.xml, 'N', 'N', 'Distribuição DF-e',
       date_trunc('day', velmo.sysdate()), d.ignorar, d.origem
  FROM (VALUES (4430, 'AUTORIZADA', 'N', 'N', 0, 'A'), (4431, 'AUTORIZADA', 'S', 'N', 0, 'A'), (4432, 'AUTORIZADA', 'S', 'N', 0, 'A'),
               (4433, 'AUTORIZADA', 'S', 'S', 0, 'A'), (4434, 'CANCELADA', 'S', 'N', 0, 'A'), (4435, 'AUTORIZADA', 'S', 'S', 0, 'M'),
               (4437, 'AUTORIZADA', 'N', 'N', 1, 'A'), (4438, 'AUTORIZADA', 'S', 'N', 0, 'A'))
       AS d(id, situacao, ciencia, xml, ignorar, origem);
INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, nsu, handle, dhemi, tipo_consulta, serie, nnf,
       situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, xml_exportado,
       arquivo_xml_invalido, chave_importadamanual, webservice_retorno, data_hora_criacao, ignorar_importacao, origem_xml)
SELECT d.id, '4126123245678900018657001' || lpad(CAST(d.id AS varchar), 9, '0') || '1' || lpad(CAST(d.id AS varchar), 8, '0') || '0', 1,
       d.id, CAST(d.id AS varchar), date_trunc('day', velmo.sysdate()) + interval '10 hour', 'CTE', 1, d.id, 'AUTORIZADA', 96.40,
       '32456789000186', 'Expresso Frio Paraná Ltda', d.ciencia, 'N', 'N', 'N', 'N', 'Distribuição DF-e', date_trunc('day', velmo.sysdate()),
       0, 'A'
  FROM (VALUES (4436, 'N'), (4439, 'S')) AS d(id, ciencia);
INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento, usuario)
SELECT m.chave, velmo.sysdate() - interval '1 hour', e.evento, 'VELMO'
  FROM velmo_fis.mde_consultaretorno m
  JOIN (VALUES (4431, '2'), (4432, '2'), (4433, '2'), (4434, '2'), (4435, '2'), (4438, '3'), (4439, 'X'))
       AS e(id, evento) ON e.id = m.id_mdeconsultaretorno;
-- The confirmation after the acknowledgement, as the latest event of 4432.
INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento, usuario)
SELECT m.chave, velmo.sysdate() - interval '30 minute', '1', 'VELMO' FROM velmo_fis.mde_consultaretorno m WHERE m.id_mdeconsultaretorno = 4432;
-- The rows made later take keys above the demo's own.
SELECT setval('velmo_fis.sq_mdeconsultaretorno',
              GREATEST(10000, CAST((SELECT max(id_mdeconsultaretorno) FROM velmo_fis.mde_consultaretorno) AS bigint)));
