-- The third-generation import screen's orders and titles: the carrier Rodofrio Transportes
-- (supplier 5120, CNPJ 51.200.000/0001-76, PR) splits its freight 30/30/40 at 30, 60 and 90 days
-- (the first instalment approved); its CT-e 5120 of layout 4.00 to company 1 (1.000,01, an invoice
-- and two duplicates) is stored with the supplier documents; the freight category 5120 "Frete
-- Rodofrio (CT-e 4.00)" maps it from what it learned (CFOP 6353 as 2353, ICMS 00 as 090, its
-- parameter "Frete" is material 4874). The demo supplier 9471's open orders 2026/4400 (direct) and
-- 2026/4401 are the ones the order lookup offers for its documents.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, cpf_cnpj, uf) VALUES
  (5120, 5120, 'Rodofrio Transportes Ltda', 'Rodofrio', 1, '51.200.000/0001-76', 'PR')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc) VALUES
  (5120, 5120, 'Rodofrio Transportes Ltda', '51200000000176')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, id_transp_parametros_regras,
       criterio_aprovacao_parcelas) VALUES
  (5120, 'Rodofrio Transportes Ltda', '51.200.000/0001-76', 5120, 5120, 'S')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, percentual,
       dias_vencimento) VALUES
  (5121, 5120, 1, 30, 30), (5122, 5120, 2, 30, 60), (5123, 5120, 3, 40, 90)
ON CONFLICT DO NOTHING;
UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1;

INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, frete)
VALUES (5120, 'Frete Rodofrio (CT-e 4.00)', 1, 1)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
       codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (5120, 5120, '6353', '2353')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
VALUES (5120, 5120, '00', '090')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de,
       codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (5120, 5120, 'Frete', 4874, 'UN', '090', 0, '03', 0, '70', 0, 0)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome) VALUES
  (nextval('velmo_fis.sq_mde_xmlnfe'), '41251251200000000176570010000051201000003211', convert_to('<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte versao="4.00" Id="CTe41251251200000000176570010000051201000003211"><ide><cUF>41</cUF><cCT>00000321</cCT><CFOP>6353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>5120</nCT><dhEmi>2025-12-20T11:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>1</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>VELMO 1.0</verProc><cMunEnv>4106902</cMunEnv><xMunEnv>CURITIBA</xMunEnv><UFEnv>PR</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>4106902</cMunIni><xMunIni>CURITIBA</xMunIni><UFIni>PR</UFIni><cMunFim>3550308</cMunFim><xMunFim>SAO PAULO</xMunFim><UFFim>PR</UFFim><retira>1</retira><indIEToma>1</indIEToma><toma3><toma>0</toma></toma3></ide><emit><CNPJ>51200000000176</CNPJ><IE>111222333444</IE><xNome>RODOFRIO TRANSPORTES LTDA</xNome><enderEmit><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><cMun>4106902</cMun><xMun>CURITIBA</xMun><CEP>80000000</CEP><UF>PR</UF></enderEmit><CRT>3</CRT></emit><rem><CNPJ>11222333000181</CNPJ><IE>111222333444</IE><xNome>FRIGORIFICO CAMPOS GERAIS</xNome><enderReme><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><cMun>4106902</cMun><xMun>CURITIBA</xMun><CEP>80000000</CEP><UF>PR</UF></enderReme></rem><dest><CNPJ>44555666000199</CNPJ><IE>244555666777</IE><xNome>EMPRESA DEMO</xNome><enderDest><xLgr>RUA B</xLgr><nro>2</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP><UF>SP</UF></enderDest></dest><vPrest><vTPrest>1000.01</vTPrest><vRec>1000.01</vRec><Comp><xNome>FRETE PESO</xNome><vComp>1000.01</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>1000.01</vBC><pICMS>12.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga><vCarga>16125.00</vCarga><proPred>CARNE BOVINA</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>455.0000</qCarga></infQ></infCarga><infModal versaoModal="4.00"><rodo><RNTRC>12345678</RNTRC></rodo></infModal><cobr><fat><nFat>5120</nFat><vOrig>1000.01</vOrig><vLiq>1000.01</vLiq></fat><dup><nDup>001</nDup><dVenc>2026-01-19</dVenc><vDup>500.00</vDup></dup><dup><nDup>002</nDup><dVenc>2026-02-18</dVenc><vDup>500.01</vDup></dup></cobr></infCTeNorm></infCte><infCTeSupl><qrCodCTe>https://cte.example.test/qrCode?chCTe=41251251200000000176570010000051201000003211&amp;tpAmb=2</qrCodCTe></infCTeSupl><Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/><Reference URI="#CTe41251251200000000176570010000051201000003211"><Transforms><Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/><Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms><DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/><DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature></CTe><protCTe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>1.0</verAplic><chCTe>41251251200000000176570010000051201000003211</chCTe><dhRecbto>2026-12-15T11:00:05-03:00</dhRecbto><nProt>141260000054321</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>', 'UTF8'),
   'CTe41251251200000000176570010000051201000003211');
