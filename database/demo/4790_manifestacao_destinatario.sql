-- The recipient's manifestation on the "Importação XML" tab: three NF-e of today addressed to
-- company 1 still without any event (to tick and acknowledge), an NF-e whose history shows the
-- authority's answers to its acknowledgement and confirmation, and a CT-e in disagreement whose
-- answer carries the protocol its withdrawal names.
INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, nsu, handle, dhemi, tipo_consulta, serie, nnf,
       situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, xml_exportado,
       arquivo_xml_invalido, chave_importadamanual, webservice_retorno, data_hora_criacao, ignorar_importacao, origem_xml)
SELECT d.id, '4126122501000100014855001' || lpad(CAST(d.id AS varchar), 9, '0') || '1' || lpad(CAST(d.id AS varchar), 8, '0') || '0', 1,
       d.id, CAST(d.id AS varchar), date_trunc('day', velmo.sysdate()) + interval '8 hour', 'NFE', 1, d.id, 'AUTORIZADA', 2000 + d.id % 100,
       '25010001000148', 'Frigorífico Campo Verde Ltda', d.ciencia, 'N', 'N', 'N', 'N', 'Distribuição DF-e', date_trunc('day', velmo.sysdate()), 0, 'A'
  FROM (VALUES (4790, 'N'), (4791, 'N'), (4792, 'N'), (4793, 'S')) AS d(id, ciencia);
INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, nsu, handle, dhemi, tipo_consulta, serie, nnf,
       situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, xml_exportado,
       arquivo_xml_invalido, chave_importadamanual, webservice_retorno, data_hora_criacao, ignorar_importacao, origem_xml)
VALUES (4794, '41261232456789000186570010000047941000047940', 1, 4794, '4794', date_trunc('day', velmo.sysdate()) + interval '8 hour', 'CTE',
        1, 4794, 'AUTORIZADA', 188.20, '32456789000186', 'Expresso Frio Paraná Ltda', 'S', 'N', 'N', 'N', 'N', 'Distribuição DF-e',
        date_trunc('day', velmo.sysdate()), 0, 'A');
INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento, usuario, webservice_retorno)
SELECT m.chave, velmo.sysdate() - e.antes, e.evento, 'VELMO',
       '<retEnvEvento versao="1.00" xmlns="http://www.portalfiscal.inf.br/nfe"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>AN_1.0</verAplic>'
       || '<cOrgao>91</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo><retEvento versao="1.00"><infEvento>'
       || '<tpAmb>2</tpAmb><verAplic>AN_1.0</verAplic><cOrgao>91</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>'
       || '<chNFe>' || m.chave || '</chNFe><tpEvento>' || e.tipo || '</tpEvento><xEvento>' || e.descricao || '</xEvento><nSeqEvento>1</nSeqEvento>'
       || '<dhRegEvento>' || to_char(velmo.sysdate() - e.antes, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00</dhRegEvento><nProt>' || e.protocolo
       || '</nProt></infEvento></retEvento></retEnvEvento>'
  FROM velmo_fis.mde_consultaretorno m
  JOIN (VALUES ('2', '210210', 'Ciencia da Operacao', '891260000047931', interval '2 hour'),
               ('1', '210200', 'Confirmacao da Operacao', '891260000047932', interval '1 hour'))
       AS e(evento, tipo, descricao, protocolo, antes) ON true
 WHERE m.id_mdeconsultaretorno = 4793
 ORDER BY e.antes DESC;
INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento, usuario, webservice_retorno)
SELECT m.chave, velmo.sysdate() - interval '3 hour', 'X', 'VELMO',
       '<retEventoCTe versao="4.00" xmlns="http://www.portalfiscal.inf.br/cte"><infEvento><tpAmb>2</tpAmb><verAplic>RS_4.0</verAplic>'
       || '<cOrgao>41</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a CT-e</xMotivo><chCTe>' || m.chave || '</chCTe>'
       || '<tpEvento>610110</tpEvento><xEvento>Prestação do Serviço em Desacordo</xEvento><nSeqEvento>1</nSeqEvento>'
       || '<dhRegEvento>' || to_char(velmo.sysdate() - interval '3 hour', 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00</dhRegEvento>'
       || '<nProt>141260000047941</nProt></infEvento></retEventoCTe>'
  FROM velmo_fis.mde_consultaretorno m WHERE m.id_mdeconsultaretorno = 4794;
