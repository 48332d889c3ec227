-- What the third-generation import screen's demo links to an entry: supplier 9471 "Frigorífico Campos
-- Gerais" is also customer 5100, whose occurrence bulletins category 4876 offers: 5100 (integral, with
-- physical reception) of its order 5100 paid by card, and 5101 (partial) of order 115; its farm 5100
-- "Fazenda Campos Gerais" holds cattle order 5100 of 12.000,00 for company 1, which category 4878
-- offers; its expense contract 5100 "Manutenção das câmaras frias" has two open instalments, 5100-1
-- (700,00) and 5100-2 (800,00), which category 4877 offers; its freight CT-e 5110 of layout 4.00 refers
-- to the closed purchase note 5111 and to an NF-e no note of the company has, which category 5100
-- "Frete sobre Compras (XML 4.00)" relates to the entry.
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, cgc, razao_social, uf)
VALUES (5100, 9471, '11222333000181', 'Frigorífico Campos Gerais', 'PR')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca, situacao)
VALUES (5100, 5100, 1, 5100, 4661, 'F')
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, codigo_empresa, codigo_cliente,
       nota_entrada, data, gera_recepcao_fisica)
VALUES (5100, 5100, 'I', 1, 5100, 0, current_date - 2, 1), (5101, 115, 'P', 1, 5100, 0, current_date - 1, 0)
ON CONFLICT (id_boletim_ocorrencia_dev) DO NOTHING;
INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto,
       quantidade)
VALUES (5100, 5100, 1, 10), (5101, 5101, 1, 2)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES (5100, 'Fazenda Campos Gerais', 9471)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, codigo_empresa, valor_total, data_emissao)
VALUES (5100, 5100, 1, 12000.00, current_date - 3)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, numero_contrato, descricao,
       data_inicio, data_fim, valor)
VALUES (5100, 4150, 1, 9471, 'CT-5100', 'Manutenção das câmaras frias', current_date - 30, current_date + 335, 1500.00)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento,
       situacao_aprovacao, usuario_criacao, observacao, id_contrato)
VALUES (5100, 1, 1, 25501, '5100-1', '.', 'M', 9471, current_date - 30, current_date + 20, current_date + 20, 700.00, 1, 0, 0, 0, 0,
        0, 'P', '00', 'N', 'VELMO_LOGIN', 'Contrato CT-5100', 5100),
       (5101, 1, 1, 25501, '5100-2', '.', 'M', 9471, current_date - 30, current_date + 50, current_date + 50, 800.00, 1, 0, 0, 0, 0,
        0, 'P', '00', 'N', 'VELMO_LOGIN', 'Contrato CT-5100', 5100)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, relacionar_documentos)
VALUES (5100, 'Frete sobre Compras (XML 4.00)', 1, 1)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de,
       codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (5100, 5100, 'Frete', 4874, 'UN', '090', 0, '03', 0, '70', 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
       codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (5100, 5100, '6353', '1353')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', 5111, 'nota_entrada', 5111, 'codigo_empresa', 1,
        'id_categoria_nota_entrada', 4870, 'codigo_fornecedor', 9471, 'total_produtos', 900.00, 'valor_total', 900.00,
        'situacao', 'F', 'origem', 'M', 'serie', '1', 'especie', 'NFE', 'data_entrada', DATE '2026-06-02', 'data_emissao', DATE '2026-06-01',
        'chave_acesso', '41261211222333000181550010000051111000051110'))).*
  FROM velmo_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = 2701
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome) VALUES
  (nextval('velmo_fis.sq_mde_xmlnfe'), '41261211222333000181570010000051101000051102', convert_to('<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte versao="4.00" Id="CTe41261211222333000181570010000051101000051102"><ide><cUF>41</cUF><cCT>00000321</cCT><CFOP>6353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>5110</nCT><dhEmi>2026-12-20T10:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>8</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>VELMO 1.0</verProc><cMunEnv>4106902</cMunEnv><xMunEnv>CURITIBA</xMunEnv><UFEnv>PR</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>4106902</cMunIni><xMunIni>CURITIBA</xMunIni><UFIni>PR</UFIni><cMunFim>3550308</cMunFim><xMunFim>SAO PAULO</xMunFim><UFFim>SP</UFFim><retira>1</retira><indIEToma>1</indIEToma><toma3><toma>0</toma></toma3></ide><emit><CNPJ>11222333000181</CNPJ><IE>111222333444</IE><xNome>FRIGORIFICO CAMPOS GERAIS</xNome><enderEmit><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><cMun>4106902</cMun><xMun>CURITIBA</xMun><CEP>80000000</CEP><UF>PR</UF></enderEmit><CRT>3</CRT></emit><rem><CNPJ>11222333000181</CNPJ><IE>111222333444</IE><xNome>FRIGORIFICO CAMPOS GERAIS</xNome><enderReme><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><cMun>4106902</cMun><xMun>CURITIBA</xMun><CEP>80000000</CEP><UF>PR</UF></enderReme></rem><dest><CNPJ>44555666000199</CNPJ><IE>244555666777</IE><xNome>EMPRESA DEMO</xNome><enderDest><xLgr>RUA B</xLgr><nro>2</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP><UF>SP</UF></enderDest></dest><vPrest><vTPrest>420.00</vTPrest><vRec>420.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>420.00</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>420.00</vBC><pICMS>12.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga><vCarga>16125.00</vCarga><proPred>CARNE BOVINA</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>455.0000</qCarga></infQ></infCarga><infDoc><infNFe><chave>41261211222333000181550010000051111000051110</chave></infNFe><infNFe><chave>41261299888777000166550010000051121000051122</chave></infNFe></infDoc><infModal versaoModal="4.00"><rodo><RNTRC>12345678</RNTRC></rodo></infModal></infCTeNorm></infCte><infCTeSupl><qrCodCTe>https://cte.example.test/qrCode?chCTe=41261211222333000181570010000051101000051102&amp;tpAmb=2</qrCodCTe></infCTeSupl><Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/><Reference URI="#CTe41261211222333000181570010000051101000051102"><Transforms><Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/><Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms><DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/><DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature></CTe><protCTe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>1.0</verAplic><chCTe>41261211222333000181570010000051101000051102</chCTe><dhRecbto>2026-12-15T11:00:05-03:00</dhRecbto><nProt>141260000054321</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>', 'UTF8'),
   'CTe41261211222333000181570010000051101000051102');

-- The related documents' keys come from their sequence: it starts past the demo's own rows.
SELECT setval('velmo_mat.sq_nota_entrada_documentos',
              CAST(GREATEST((SELECT COALESCE(max(id_nota_entrada_documentos), 1) FROM velmo_mat.nota_entrada_documentos),
                            (SELECT last_value FROM velmo_mat.sq_nota_entrada_documentos)) AS bigint));
