-- The complementary freight CT-e 4280 as a received CT-e is now written: an authorised document of
-- kind "CTE", acknowledged, downloaded and exported, so the supplier-document list shows it as
-- authorised instead of struck out. It stays out of the freight entry's own received rows.
UPDATE velmo_fis.mde_consultaretorno
   SET situacao_nfe = 'AUTORIZADA', tipo_consulta = 'CTE', cienciaoperacao_confirmada = 'S', xml_download = 'S',
       xml_exportado = 'S', arquivo_xml_invalido = 'N', chave_importadamanual = 'N'
 WHERE chave = '41261298765432000105570010000042801000042800';
