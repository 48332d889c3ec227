-- The third-generation import screen's save: the demo NF-e 45201's materials (4871 to 4873, mapped
-- by category 4870) are kept at location 2501, as the save checks for each item it writes.
INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, aplicacao_direta) VALUES
  ('4871', 'CONTRAFILE RESFRIADO', 'KG', 'D', 2501, 0),
  ('4872', 'PICANHA RESFRIADA', 'KG', 'D', 2501, 0),
  ('4873', 'LINGUICA TOSCANA', 'KG', 'D', 2501, 0)
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4871', 2501), ('4872', 2501), ('4873', 2501)
ON CONFLICT DO NOTHING;
