-- Materials as the purchase item screen takes them: the demo's tenderloin kept in the receiving
-- room, bought by the ton (1,000 kg) and known to supplier 2501 as "FCV-FILE"; a blocked
-- packaging, a diesel fuel of company 1's fleet group and family, and a service.
UPDATE velmo_mat.material SET codigo_almoxarifado = 2501 WHERE codigo_material IN ('25001', '25002', '25003');
INSERT INTO velmo_mat.unidade_medida (unidade_medida, descricao)
SELECT 'TN', 'TONELADA' WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.unidade_medida WHERE unidade_medida = 'TN');
INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES ('25001', 'TN', 1000)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES (2501, 'FCV-FILE', '25001')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao, tipo_material, situacao, codigo_almoxarifado,
       codigo_grupo, codigo_familia, codigo_produto_anp, aplicacao_direta) VALUES
  ('30111', 'UN', 'EMBALAGEM DESCONTINUADA', 'M', 'B', 2501, NULL, NULL, NULL, 0),
  ('30112', 'L', 'OLEO DIESEL S10', 'M', 'D', 2501, 30, 301, '820101034', 0),
  ('30113', 'UN', 'MANUTENCAO DE CAMARA FRIA', 'S', 'D', 2501, NULL, NULL, NULL, 1)
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel) VALUES (1, 30, 301)
ON CONFLICT DO NOTHING;
