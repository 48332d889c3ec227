-- The entry of load 13's freight CT-e as purchase notes in the main job: the automatic entry
-- taxes in use since the start of 2026, company 1's CT-e entry category, account (with its cost
-- centre) and cost object, and the XML of both orders' authorised CT-e (layouts 4.00 and 2.00) as
-- the carrier issued them, so that "Resolve" takes them to the purchase-note import.
UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-01-01';

INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (1720, 'Frete sobre Vendas (CT-e)')
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
UPDATE velmo_ven.parametros
   SET multicte_categoria = 1720, multicte_conta_contabil = 99105, multicte_objeto_custo = 9911
 WHERE codigo_empresa = 1;

UPDATE velmo_ven.item_multicte i
   SET cte_xml =
       '<?xml version="1.0" encoding="UTF-8"?>'
    || '<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="' || v.versao || '">'
    || '<CTe><infCte Id="CTe' || i.cte_chave_acesso || '" versao="' || v.versao || '">'
    || '<ide><cUF>41</cUF><mod>57</mod><serie>1</serie><nCT>' || CAST(i.cte_numero AS varchar) || '</nCT>'
    || '<dhEmi>' || to_char(i.cte_data_emissao, 'YYYY-MM-DD') || 'T08:30:00-03:00</dhEmi></ide>'
    || '<emit><CNPJ>32456789000186</CNPJ><IE>9081726354</IE><xNome>Expresso Frio Paraná Ltda</xNome></emit>'
    || '<rem><CNPJ>12345678000195</CNPJ><xNome>Frigorífico Vale do Iguaçu Ltda</xNome></rem>'
    || '<vPrest><vTPrest>' || v.total || '</vTPrest><vRec>' || v.total || '</vRec></vPrest>'
    || '</infCte></CTe>'
    || '<protCTe versao="' || v.versao || '"><infProt><chCTe>' || i.cte_chave_acesso || '</chCTe><cStat>100</cStat>'
    || '<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>'
  FROM (VALUES (121, '4.00', '1385.40'), (122, '2.00', '842.15')) v(pedido, versao, total)
 WHERE i.sequencial_romaneio = 13 AND i.sequencial_pedido = v.pedido;
