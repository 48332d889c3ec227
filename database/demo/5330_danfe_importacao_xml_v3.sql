-- The third-generation import screen's "&DANFE" in the main job: supplier 9471's NF-e 5330 of
-- layout 4.00 to company 2 (the demo NF-e 45201's three items and instalments), stored with the
-- supplier documents. Company 2 has the document-server parameters of the demo (the fake server
-- scripts/run starts on 127.0.0.1), so its clerk gets the supplier's DANFE from there.
INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome)
SELECT nextval('velmo_fis.sq_mde_xmlnfe'), '41261211222333000181550010000053301000053306',
       convert_to(replace(replace(replace(replace(replace(convert_from(x.arquivo_xml, 'UTF8'),
         '41261211222333000181550010000452011000452011', '41261211222333000181550010000053301000053306'),
         '<cNF>00045201</cNF>', '<cNF>00005330</cNF>'), '<nNF>45201</nNF>', '<nNF>5330</nNF>'), '<cDV>1</cDV>', '<cDV>6</cDV>'),
         '<dest><CNPJ>12345678000195</CNPJ><xNome>FRIGORIFICO VALE DO IGUACU LTDA</xNome>',
         '<dest><CNPJ>23456789000195</CNPJ><xNome>DISTRIBUIDORA DE CARNES SERRA AZUL LTDA</xNome>'), 'UTF8'),
       'NFe41261211222333000181550010000053301000053306'
  FROM velmo_fis.mde_xmlnfe x
 WHERE x.chave = '41261211222333000181550010000452011000452011'
   AND NOT EXISTS (SELECT 1 FROM velmo_fis.mde_xmlnfe y WHERE y.chave = '41261211222333000181550010000053301000053306');
