-- A supplier's NF-e imported from the authority: the purchase notes of companies 2 and 3 carry its
-- access key and its XML is stored by key, so the e-document panel opened from the purchase-note
-- screen shows it on the DFe tab, with only print, preview and export.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, cpf_cnpj) VALUES
  (9471, 9471, 'Frigorífico Campos Gerais', 'Campos Gerais', 1, '11.222.333/0001-81');
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (9471, 9471, 'Frigorífico Campos Gerais');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, data_emissao,
       data_entrada, codigo_fornecedor, chave_acesso, id_nota_fiscal, valor_total)
SELECT n.id, n.empresa, n.numero, '1', 'F', 'NFE', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 9471, n.chave, n.id, 1280.00
  FROM (VALUES (9471, 3, 4711, '41261211222333000181550010000047111000047111'),
               (9472, 2, 4712, '41261211222333000181550010000047121000047127')) n(id, empresa, numero, chave);
INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome)
SELECT nextval('velmo_fis.sq_mde_xmlnfe'), ne.chave_acesso,
       convert_to('<?xml version="1.0" encoding="UTF-8"?>'
                  || '<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe' || ne.chave_acesso
                  || '" versao="4.00"><ide><mod>55</mod><serie>1</serie><nNF>' || ne.nota_entrada || '</nNF></ide>'
                  || '<emit><CNPJ>11222333000181</CNPJ><xNome>Frigorífico Campos Gerais</xNome></emit></infNFe></NFe>'
                  || '<protNFe versao="4.00"><infProt><chNFe>' || ne.chave_acesso || '</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>',
                  'UTF8'),
       'NFe' || ne.chave_acesso
  FROM velmo_mat.nota_entrada ne WHERE ne.sequencial_nota_entrada IN (9471, 9472);
