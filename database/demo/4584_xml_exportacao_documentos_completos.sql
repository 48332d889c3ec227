-- The stored XML of the export screen's notes as whole documents of their layout (the import screens
-- offer the newest stored document and read it against its schema): the supplier NF-e of the
-- third-generation demo, under each note's own key and number.
UPDATE velmo_fis.mde_xmlnfe x
   SET arquivo_xml = convert_to(
         replace(replace(replace(convert_from(m.arquivo_xml, 'UTF8'),
                 '41261211222333000181550010000452011000452016', x.chave),
                 '<nNF>45201</nNF>', '<nNF>' || n.nota_entrada || '</nNF>'),
                 '<cDV>6</cDV>', '<cDV>' || substr(x.chave, 44, 1) || '</cDV>'), 'UTF8')
  FROM velmo_mat.nota_entrada n, velmo_fis.mde_xmlnfe m
 WHERE n.sequencial_nota_entrada BETWEEN 4580 AND 4582
   AND x.chave = n.chave_acesso
   AND m.chave = '41261211222333000181550010000452011000452016';
