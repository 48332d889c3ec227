-- A price complement of note 3580 for company 1: category 3640 "Complemento de Preço" (copied from
-- 2501, with the origin-note fields and "Documentos Relacionados") and its open note 3640 (number
-- 3640, 150,00, supplier 2501, origin note 10 series 1), which references note 3580 and so takes
-- for its cost lines only the accounts 3580 is distributed over. Fuel and lubricants post their
-- stock to account 3101 and its expense to 3103 for company 1.
INSERT INTO velmo_mat.categoria_nota_entrada
SELECT (jsonb_populate_record(c, jsonb_build_object('id_categoria_nota_entrada', 3640, 'descricao', 'Complemento de Preço',
        'nota_complemento', 1, 'relacionar_documentos', 1))).*
  FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = 2501
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', 3640, 'nota_entrada', 3640, 'id_categoria_nota_entrada', 3640,
        'total_produtos', 150.00, 'valor_total', 150.00, 'situacao', 'A', 'nota_complemento', 10, 'serie_complemento', '1'))).*
  FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 2501
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, nota_entrada_relacionada)
VALUES (3640, 3640, 'E', 3580) ON CONFLICT (id_nota_entrada_documentos) DO NOTHING;

INSERT INTO velmo_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (36, 40, 'Combustíveis e Lubrificantes')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.grupo_conta_contabil (codigo_empresa, codigo_familia, codigo_grupo, conta_estoque, conta_despesa_estoque)
VALUES (1, 36, 40, 99105, 99107) ON CONFLICT DO NOTHING;
