-- The stock rows of every material in the warehouse its entry items keep it in, so the check of an
-- item's warehouse finds them; the nitrile glove of note 2990 is deactivated in the meat warehouse
-- 2501 (it is kept in the supplies warehouse 4521), so moving it there is refused.
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo)
SELECT DISTINCT i.codigo_material, i.codigo_almoxarifado, 1 FROM velmo_mat.item_entrada i
 WHERE i.codigo_material IS NOT NULL AND i.codigo_almoxarifado IS NOT NULL
ON CONFLICT (codigo_material, codigo_almoxarifado) DO NOTHING;
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES ('29902', 2501, 0)
ON CONFLICT (codigo_material, codigo_almoxarifado) DO NOTHING;

-- Every CFOP the demo's entry items name allows a PIS/COFINS credit base and type (purchases for
-- resale or as inputs, else other operations), and each such item carries the first one, as the
-- CFOP's exit gives a new item.
INSERT INTO velmo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao)
SELECT DISTINCT CASE WHEN i.codigo_natureza_operacao IN (1102, 1.102) THEN '01' WHEN i.codigo_natureza_operacao IN (1101, 1.101) THEN '02'
                     ELSE '13' END, i.codigo_natureza_operacao
  FROM velmo_mat.item_entrada i WHERE i.codigo_natureza_operacao IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao)
SELECT DISTINCT '101', i.codigo_natureza_operacao FROM velmo_mat.item_entrada i WHERE i.codigo_natureza_operacao IS NOT NULL
ON CONFLICT DO NOTHING;
UPDATE velmo_mat.item_entrada i
   SET codigo_base_credito = COALESCE(i.codigo_base_credito, (SELECT min(b.codigo_base_credito) FROM velmo_fis.base_credito_cfop b
                                                              WHERE b.codigo_natureza_operacao = i.codigo_natureza_operacao)),
       codigo_tipo_credito = COALESCE(i.codigo_tipo_credito, (SELECT min(t.codigo_tipo_credito) FROM velmo_fis.tipo_credito_cfop t
                                                              WHERE t.codigo_natureza_operacao = i.codigo_natureza_operacao))
 WHERE i.codigo_natureza_operacao IS NOT NULL AND (i.codigo_base_credito IS NULL OR i.codigo_tipo_credito IS NULL);

-- Note 2990 carries the weight its items give (the fillets and ribs with a product, 37,750 kg) and
-- no substituted ICMS.
UPDATE velmo_mat.nota_entrada SET peso_liquido = 37.750, peso_bruto = 37.750, substituicao_icms = 0
 WHERE sequencial_nota_entrada = 2990 AND peso_liquido IS NULL AND peso_bruto IS NULL AND substituicao_icms IS NULL;
