-- The notes in typing of company 2's billed loads 10 and 14 get their access keys, so "Envia" on
-- the document-server panel writes them into the batch and the demo's document server
-- authorises them.
UPDATE velmo_nfe.nota_fiscal n
   SET chave_acesso = k.k43 || velmo_mat.digito_chave_nfe(k.k43), senha_chave = right(k.k43, 8)
  FROM (SELECT nf.id_nota_fiscal,
               '35' || to_char(nf.data_emissao, 'YYMM') || '23456789000195' || '55' || lpad(COALESCE(nf.serie, '1'), 3, '0')
               || lpad(CAST(nf.numero_documento AS text), 9, '0') || '1' || lpad(CAST(nf.id_nota_fiscal + 10000000 AS text), 8, '0') AS k43
          FROM velmo_nfe.nota_fiscal nf
         WHERE nf.id_nota_fiscal IN (117, 123) AND nf.situacao = 'D' AND nf.chave_acesso IS NULL) k
 WHERE n.id_nota_fiscal = k.id_nota_fiscal;
