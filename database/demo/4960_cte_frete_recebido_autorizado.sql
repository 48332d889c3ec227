-- The complementary freight CT-e 4280 as the freight entry now registers a received CT-e: an
-- authorised document of kind "CTE", acknowledged, downloaded and exported, so the supplier-document
-- list shows it as authorised instead of struck out.
UPDATE velmo_fis.mde_consultaretorno
   SET situacao_nfe = 'AUTORIZADA', tipo_consulta = 'CTE', cienciaoperacao_confirmada = 'S', xml_download = 'S',
       xml_exportado = 'S', arquivo_xml_invalido = 'N', chave_importadamanual = 'N',
       webservice_retorno = 'Inserção Multi Cte', data_hora_criacao = COALESCE(data_hora_criacao, velmo.sysdate())
 WHERE chave = '41261298765432000105570010000042801000042800';
