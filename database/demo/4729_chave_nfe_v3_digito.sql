-- The third-generation demo NF-e's access key takes its right check digit (1), so its note can be
-- closed: the stored document, its key and its file name follow.
UPDATE velmo_fis.mde_xmlnfe
   SET chave = '41261211222333000181550010000452011000452011',
       arquivo_xml = convert_to(replace(replace(convert_from(arquivo_xml, 'UTF8'),
                       '41261211222333000181550010000452011000452016', '41261211222333000181550010000452011000452011'),
                       '<cDV>6</cDV>', '<cDV>1</cDV>'), 'UTF8'),
       arquivo_zip_nome = 'NFe41261211222333000181550010000452011000452011'
 WHERE chave = '41261211222333000181550010000452011000452016';
