-- The purchase-note list's "Multi CTe" tab in the main job: two freight CT-e of load 13 issued
-- today by supplier 9471 (the carrier of the demo's own freight), one of layout 4.00 with its XML
-- as the carrier authorised it and one whose XML never came; the complementary CT-e 4280 is the
-- third row. Category 5150 "Frete Multi CTe" takes a CT-e as one "FRETE" service row, mapped by
-- the automatic entry-tax rules from 2026-01-01, and is company 1's entry category for both kinds
-- of CT-e; the CT-e's NF-e is company 1's outgoing note 5150. "Importar Multi CTe" on CT-e 5160
-- enters it as a purchase note; on 5161 the row tells that its XML is missing.
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, servicos)
VALUES (5150, 'Frete Multi CTe', 1) ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida,
       cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (5150, 'Frete', 4871, 'KG', '090', 12, '03', 0, '70', 1.65, 7.6);
-- The freight's entry nature, of the kind a supplier of the company's own state takes.
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome)
SELECT 1353, CASE WHEN (SELECT e.uf FROM velmo_mat.fornecedor f JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade
                         WHERE f.codigo_fornecedor = 9471) = (SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1)
                   THEN 'DE' ELSE 'FE' END, 'FRETE', 'E', 'FRETE'
 WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1353);
INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino,
       data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms, credita_icms_st,
       credita_diferencial_aliquota, usuario_criacao, data_criacao)
SELECT 5150, 5150, 'PR', e.uf, DATE '2026-01-01', 1353, '090', 0, 0, 0, 0, 0, 'DEMO', velmo.sysdate()
  FROM velmo_fis.empresa e WHERE e.codigo_empresa = 1
ON CONFLICT (id_parametro_imp_ent_icms) DO NOTHING;
INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial,
       codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao)
VALUES (5150, 5150, DATE '2026-01-01', '03', 0, 0, 0, 'DEMO', velmo.sysdate())
ON CONFLICT (id_parametro_imp_ent_ipi) DO NOTHING;
INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, data_inicial,
       codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido,
       credita_pis, credita_cofins, usuario_criacao, data_criacao)
VALUES (5150, 5150, DATE '2026-01-01', '01', '101', '70', 0, 0, 0, 0, 0, 'DEMO', velmo.sysdate())
ON CONFLICT (id_parametro_imp_ent_piscofins) DO NOTHING;
UPDATE velmo_ven.parametros SET multicte_categoria = 5150, multicte_comp_categoria = 5150 WHERE codigo_empresa = 1;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, chave_acesso) VALUES (5150, 'A', 1, '35261244555666000199550020000051501000051501');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, especie, valor_total,
       situacao, data_emissao)
VALUES (5150, 5150, 1, 5150, '2', 'NFE', 321.00, 'I', date_trunc('day', velmo.sysdate()) - interval '5 day');

INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, integrado, protocolo_integracao, cte_numero, cte_serie,
       cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml)
VALUES (5160, 13, 1, 5160, 5160, 1, '41261211222333000181570010000051601000003215', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'A',
       '<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe>'
    || '<infCte versao="4.00" Id="CTe41261211222333000181570010000051601000003215"><ide><cUF>41</cUF>'
    || '<cCT>00000321</cCT><CFOP>6353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod>'
    || '<serie>1</serie><nCT>5160</nCT><dhEmi>' || to_char(velmo.sysdate(), 'YYYY-MM-DD') || 'T08:00:00-03:00</dhEmi>'
    || '<tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>8</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi>'
    || '<verProc>VELMO 1.0</verProc><cMunEnv>4106902</cMunEnv><xMunEnv>CURITIBA</xMunEnv><UFEnv>PR</UFEnv>'
    || '<modal>01</modal><tpServ>0</tpServ><cMunIni>4106902</cMunIni><xMunIni>CURITIBA</xMunIni><UFIni>PR</UFIni>'
    || '<cMunFim>3550308</cMunFim><xMunFim>SAO PAULO</xMunFim><UFFim>SP</UFFim><retira>1</retira>'
    || '<indIEToma>1</indIEToma><toma3><toma>0</toma></toma3></ide><emit><CNPJ>11222333000181</CNPJ>'
    || '<IE>111222333444</IE><xNome>FRIGORIFICO CAMPOS GERAIS</xNome><enderEmit><xLgr>RUA A</xLgr><nro>1</nro>'
    || '<xBairro>CENTRO</xBairro><cMun>4106902</cMun><xMun>CURITIBA</xMun><CEP>80000000</CEP><UF>PR</UF></enderEmit>'
    || '<CRT>3</CRT></emit><rem><CNPJ>11222333000181</CNPJ><IE>111222333444</IE>'
    || '<xNome>FRIGORIFICO CAMPOS GERAIS</xNome><enderReme><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro>'
    || '<cMun>4106902</cMun><xMun>CURITIBA</xMun><CEP>80000000</CEP><UF>PR</UF></enderReme></rem><dest>'
    || '<CNPJ>44555666000199</CNPJ><IE>244555666777</IE><xNome>EMPRESA DEMO</xNome><enderDest><xLgr>RUA B</xLgr>'
    || '<nro>2</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP><UF>SP</UF>'
    || '</enderDest></dest><vPrest><vTPrest>850.00</vTPrest><vRec>850.00</vRec><Comp><xNome>FRETE PESO</xNome>'
    || '<vComp>800.00</vComp></Comp><Comp><xNome>PEDAGIO</xNome><vComp>50.00</vComp></Comp></vPrest><imp><ICMS>'
    || '<ICMS00><CST>00</CST><vBC>850.00</vBC><pICMS>12.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS></imp>'
    || '<infCTeNorm><infCarga><vCarga>16125.00</vCarga><proPred>CARNE BOVINA</proPred><infQ><cUnid>01</cUnid>'
    || '<tpMed>PESO BRUTO</tpMed><qCarga>455.0000</qCarga></infQ></infCarga><infDoc><infNFe>'
    || '<chave>35261244555666000199550020000051501000051501</chave></infNFe></infDoc><infModal versaoModal="4.00">'
    || '<rodo><RNTRC>12345678</RNTRC></rodo></infModal></infCTeNorm></infCte><infCTeSupl>'
    || '<qrCodCTe>https://cte.example.test/qrCode?chCTe=41261211222333000181570010000051601000003215&amp;tpAmb=2</qrCodCTe>'
    || '</infCTeSupl><Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo>'
    || '<CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/>'
    || '<SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/>'
    || '<Reference URI="#CTe41261211222333000181570010000051601000003215"><Transforms>'
    || '<Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/>'
    || '<Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms>'
    || '<DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/>'
    || '<DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue></Reference></SignedInfo>'
    || '<SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></X509Data>'
    || '</KeyInfo></Signature></CTe><protCTe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>1.0</verAplic>'
    || '<chCTe>41261211222333000181570010000051601000003215</chCTe>'
    || '<dhRecbto>' || to_char(velmo.sysdate(), 'YYYY-MM-DD') || 'T08:00:05-03:00</dhRecbto>'
    || '<nProt>141260000054321</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>'
    || '<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>'),
       (5161, 13, 1, 5161, 5161, 1, '41261211222333000181570010000051611000003212', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'A', NULL);
