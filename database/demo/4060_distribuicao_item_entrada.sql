-- The cost distribution of a purchase item: note 4060 of company 1 (copied from note 2760) is of
-- the category "Compra com distribuição por item", which asks each item to be distributed. Its
-- fillet item 40601 (150,00) is spread over fuel on the fleet (90,00) and packaging on the
-- expedition (40,00), 20,00 still to distribute; item 40602 (50,00) of the same fillet and
-- warehouse keeps its own lines, none yet. The allocation table 4060 splits an amount in three.
INSERT INTO velmo_mat.categoria_nota_entrada
SELECT (jsonb_populate_record(c, jsonb_build_object('id_categoria_nota_entrada', 4060, 'descricao', 'Compra com distribuição por item',
        'objeto_custo_item_nota_entrada', 1))).*
  FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = 2701
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', 4060, 'nota_entrada', 4060,
        'id_categoria_nota_entrada', 4060, 'total_produtos', 200.00, 'valor_total', 200.00))).*
  FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 2760
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.item_entrada
SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_entrada', k.item, 'sequencial_nota_entrada', 4060,
        'quantidade', k.qtde, 'quantidade_conversao', k.qtde, 'quantidade_und', k.qtde, 'valor_mercadoria', k.valor,
        'valor_total', k.valor))).*
  FROM velmo_mat.item_entrada i, (VALUES (40601, 3.75, 150.00), (40602, 1.25, 50.00)) k (item, qtde, valor)
 WHERE i.sequencial_item_entrada = 27601
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, sequencial_item_entrada, codigo_empenho, codigo_objeto_custo, valor)
VALUES (4060, 4060, '25001', 2501, 40601, 12, 9911, 90.00),
       (4061, 4060, '25001', 2501, 40601, 14, 9912, 40.00)
ON CONFLICT (id_objeto_custo_item_entrada) DO NOTHING;

INSERT INTO velmo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (4060, 'Rateio Frota, Expedição e Abate')
ON CONFLICT (id_tabela_rateio) DO NOTHING;
INSERT INTO velmo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
VALUES (4060, 4060, 12, 9911, 33.3333), (4061, 4060, 14, 9912, 33.3333), (4062, 4060, 14, 9913, 33.3334)
ON CONFLICT (id_tabela_rateio_item) DO NOTHING;
-- The line dialog's groups: note 4061 (category 4061, assets on each line) buys 300 l of diesel
-- for truck DSL4E60 (asset CAM-4060, fleet order 4060 open); note 4062 (category 4062, a
-- maintenance order on each line) buys the cold-room service for the carcass saw (asset MAQ-4062,
-- maintenance order 4062 open).
INSERT INTO velmo_mat.categoria_nota_entrada
SELECT (jsonb_populate_record(c, jsonb_build_object('id_categoria_nota_entrada', k.id, 'descricao', k.descricao,
        'informar_equipamento_item', k.bem, 'exige_os_mnt_aplicacao_direta', k.os, 'tipo_os_aplicacao_direta', k.tipo))).*
  FROM velmo_mat.categoria_nota_entrada c,
       (VALUES (4061, 'Compra de combustível da frota', 1, 0, NULL), (4062, 'Serviço de manutenção industrial', 0, 1, 'M'))
       k (id, descricao, bem, os, tipo)
 WHERE c.id_categoria_nota_entrada = 4060
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.nota, 'nota_entrada', k.nota,
        'id_categoria_nota_entrada', k.nota, 'total_produtos', k.valor, 'valor_total', k.valor))).*
  FROM velmo_mat.nota_entrada n, (VALUES (4061, 1800.00), (4062, 80.00)) k (nota, valor) WHERE n.sequencial_nota_entrada = 4060
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada
SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_entrada', k.item, 'sequencial_nota_entrada', k.nota,
        'codigo_material', k.material, 'codigo_unidade_medida', k.unidade, 'quantidade', k.qtde, 'quantidade_conversao', k.qtde,
        'quantidade_und', k.qtde, 'valor_unitario_item', k.valor / k.qtde, 'valor_unitario', k.valor / k.qtde,
        'valor_mercadoria', k.valor, 'valor_total', k.valor, 'aplicacao_direta', k.direta))).*
  FROM velmo_mat.item_entrada i,
       (VALUES (40611, 4061, '30112', 'L', 300, 1800.00, 0), (40621, 4062, '30113', 'UN', 1, 80.00, 0))
       k (item, nota, material, unidade, qtde, valor, direta)
 WHERE i.sequencial_item_entrada = 40601
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
INSERT INTO velmo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, codigo_objeto_custo) VALUES
  (4060, 'CAM-4060', 'Caminhão DSL4E60', 1, 9911), (4062, 'MAQ-4062', 'Serra de carcaças', 1, 9913)
ON CONFLICT (id_bem) DO NOTHING;
INSERT INTO velmo_fro.equipamento (codigo_equipamento, codigo_tipo, numero_placa, ativo_inativo, id_bem)
VALUES (4060, 1, 'DSL4E60', 'A', 4060) ON CONFLICT (codigo_equipamento) DO NOTHING;
INSERT INTO velmo_fro.ordem_servico (sequencial_ordem_servico, codigo_equipamento, data_abertura)
VALUES (4060, 4060, date_trunc('day', velmo.sysdate()) - interval '3 day') ON CONFLICT (sequencial_ordem_servico) DO NOTHING;
INSERT INTO velmo_man.objeto_industria (sequencial_objeto_industria, descricao, id_bem) VALUES (4062, 'Serra de carcaças', 4062)
ON CONFLICT (sequencial_objeto_industria) DO NOTHING;
INSERT INTO velmo_man.ordem_servico (sequencial_ordem_servico, sequencial_objeto_industria, descricao_ordem_servico, data_abertura)
VALUES (4062, 4062, 'Troca das lâminas da serra', date_trunc('day', velmo.sysdate()) - interval '2 day')
ON CONFLICT (sequencial_ordem_servico) DO NOTHING;

-- New lines take keys past the demo's.
SELECT setval('velmo_mat.sq_objeto_custo_item_entrada',
              GREATEST(CAST((SELECT max(id_objeto_custo_item_entrada) FROM velmo_mat.objeto_custo_item_entrada) AS bigint),
                       (SELECT last_value FROM velmo_mat.sq_objeto_custo_item_entrada)));
