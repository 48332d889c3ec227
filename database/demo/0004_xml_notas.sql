-- The stored XML of the authorised demo notes, for their export from the note consultation.
UPDATE velmo_nfe.nota_fiscal nf
   SET arquivo_nfe = '<?xml version="1.0" encoding="UTF-8"?>'
                  || '<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe' || nf.chave_acesso
                  || '" versao="4.00"><ide><mod>55</mod><serie>' || nf.serie || '</serie><nNF>' || nf.numero_documento
                  || '</nNF><dhEmi>' || to_char(nf.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00</dhEmi></ide>'
                  || '<dest><xNome>' || replace(nf.nome_dest, '&', '&amp;') || '</xNome></dest></infNFe></NFe>'
                  || '<protNFe versao="4.00"><infProt><chNFe>' || nf.chave_acesso || '</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>'
 WHERE nf.chave_acesso IS NOT NULL;
