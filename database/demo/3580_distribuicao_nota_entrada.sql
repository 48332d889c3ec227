-- A purchase note of company 1 distributed by hand: note 3580 (number 3580, 1.000,00, copied from
-- the open note 2501 without its items) carries fuel 300,00 on the fleet and packaging 200,00 on
-- the expedition, 500,00 still to distribute, so that the table "Frigorífico" adds 300,00 and
-- 200,00. The cost object "Almoxarifado Central" is tied to the demo clerk only.
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', 3580, 'nota_entrada', 3580, 'total_produtos', 1000.00,
        'valor_total', 1000.00, 'situacao', 'A'))).*
  FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 2501
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (3580, 'Almoxarifado Central', 1)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;
INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (3580, 4300) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.empenho_conta (id_empenho_conta, codigo_empenho, codigo_empresa, codigo_objeto_custo, conta)
VALUES (3580, 14, 1, 3580, 3103) ON CONFLICT (id_empenho_conta) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo,
       codigo_conta_contabil, valor, origem)
VALUES (3580, 3580, 12, 9911, 99105, 300.00, 'M'), (3581, 3580, 14, 9912, 99107, 200.00, 'M')
ON CONFLICT (id_nota_entrada_custo) DO NOTHING;
