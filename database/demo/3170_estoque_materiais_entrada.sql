-- The materials kept in company 1's receiving room hold an active stock record there, so a new
-- purchase item of one of them takes that room and the room's checks accept it.
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo)
SELECT m.codigo_material, m.codigo_almoxarifado, 1 FROM velmo_mat.material m WHERE m.codigo_almoxarifado = 2501
ON CONFLICT DO NOTHING;
-- The items of the item screen's demo notes carry their taxes as a clerk stores them: ICMS at
-- 12 % of the goods, IPI and PIS/COFINS outside the tax, and the credit base and type their
-- CFOP allows; the asset purchase's CFOP 1551 and the import's 3102 get their credit links.
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome)
SELECT 1551, 'DE', 'Compra de bem para o ativo imobilizado', 'E', 'COMPRA DE BEM PARA O ATIVO IMOBILIZADO'
 WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1551);
INSERT INTO velmo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('10', 1551), ('01', 3102)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('101', 1551), ('108', 3102)
ON CONFLICT DO NOTHING;
UPDATE velmo_mat.item_entrada SET aliquota_icms = 12, valor_icms = round(valor_mercadoria * 0.12, 2), icms_diferido = 0,
       situacao_ipi = '03', situacao_pis = '70', situacao_cofins = '70',
       codigo_base_credito = CASE codigo_natureza_operacao WHEN 1551 THEN '10' ELSE '01' END,
       codigo_tipo_credito = CASE codigo_natureza_operacao WHEN 3102 THEN '108' ELSE '101' END
 WHERE sequencial_nota_entrada IN (2760, 2761, 2762, 2763, 2764) AND situacao_ipi IS NULL;
-- The single-phase fuel CSTs: own operation, with retention, deferred, charged earlier.
INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, descricao, codigo_tipo_tributacao,
       tributacao_monofasica, diferimento, substituicao_tributaria) VALUES
  ('002', 0, 'Tributação monofásica própria sobre combustíveis', 1, 1, 0, 0),
  ('015', 0, 'Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis', 1, 1, 0, 0),
  ('053', 0, 'Tributação monofásica sobre combustíveis com recolhimento diferido', 1, 1, 1, 0),
  ('061', 0, 'Tributação monofásica sobre combustíveis cobrada anteriormente', 3, 1, 0, 0)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
