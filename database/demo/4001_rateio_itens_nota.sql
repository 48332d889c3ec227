-- Note 4001 (number 4001, open): four items of 40,00, 10,00, 10,00 and 10,00 (products 70,00,
-- ICMS 12 %), each charged whole to its cost object, with its tax lines. A discount typed on
-- its header is apportioned over the items at once (1,00: 0,58, 0,14, 0,14 and 0,14) and
-- "Imp&ostos" shows the new lines.
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', 4001, 'nota_entrada', 4001, 'situacao', 'A',
        'total_produtos', 70.00, 'valor_total', 70.00, 'valor_ipi', 0, 'valor_servico', 0, 'desconto_valor', 0,
        'despesas_acessorias', 0, 'valor_frete', 0))).*
  FROM velmo_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = 2501
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.item_entrada
SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_entrada', k.item, 'sequencial_nota_entrada', 4001,
        'codigo_material', k.material, 'valor_mercadoria', k.valor, 'valor_total', k.valor, 'valor_unitario_item', k.valor,
        'valor_unitario', k.valor, 'quantidade', 1, 'quantidade_und', 1, 'aliquota_icms', 12, 'base_icms', k.valor,
        'valor_icms', round(k.valor * 0.12, 2), 'desconto_nota', 0, 'despesas_acessorias', 0, 'acrescimo_nota', 0,
        'base_pis', k.valor, 'valor_pis', round(k.valor * 0.0165, 2), 'base_cofins', k.valor, 'valor_cofins', round(k.valor * 0.076, 2),
        'tributacao_alterada_manual', 0, 'valor_desconto_item', 0))).*
  FROM velmo_mat.item_entrada i,
       (VALUES (4001, '25001', 40.00), (4002, '25002', 10.00), (4003, '25003', 10.00), (4004, '25004', 10.00)) k(item, material, valor)
 WHERE i.sequencial_item_entrada = 25011
ON CONFLICT DO NOTHING;

INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor, sequencial_item_entrada)
SELECT k.item, 4001, k.material, 2501, 2660, 2660, k.valor, k.item
  FROM (VALUES (4001, '25001', 40.00), (4002, '25002', 10.00), (4003, '25003', 10.00), (4004, '25004', 10.00)) k(item, material, valor)
 WHERE EXISTS (SELECT 1 FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 4001)
ON CONFLICT DO NOTHING;

CALL velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(4001);
