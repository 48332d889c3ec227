-- Company 1's purchase notes paid by an expense contract, settling cattle orders and fuel supplies,
-- and a freight note whose item takes the trips' expenses:
-- - note 4150 (category 2705 "Contrato de Despesas") of "Locadora Serra Azul" (4150): contract 4150
--   "Locação de empilhadeiras" with instalments 4150-1 (1.500,00, linked to the note) and 4150-2
--   (1.500,00, free); contract 4151 has only a settled instalment and is never offered;
-- - note 4151 (category 2707 "Compra de Gado") with cattle order 4150 of farmer "José Pereira"
--   linked; order 4151 can be added, order 4152 (value 0) never is;
-- - note 4152 (category 2706 "Abastecimento de Frota") of "Posto Rota Sul" (4152): supply 4151 of trip
--   4150 linked; supplies 4152 (free) and 4153 (cancelled) of the same trip; code 4152 also names a
--   supply of "Locadora Serra Azul", which stays out;
-- - note 4153 of "Transportes Vale do Sol" (4153) with one item of 900,00 (90 boxes): trip 4151 has three
--   expenses of the supplier for the truck 3741 (diesel 350,00, tyre 280,00, toll 120,00) to distribute from the
--   item's distribution page, and one of another supplier.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES
  (4150, 4150, 'Locadora Serra Azul Ltda', 'Serra Azul', 1),
  (4151, 4151, 'José Pereira', 'José Pereira', 1),
  (4152, 4152, 'Posto Rota Sul Ltda', 'Rota Sul', 1),
  (4153, 4153, 'Transportes Vale do Sol Ltda', 'Vale do Sol', 1),
  (4154, 4154, 'Maria Souza', 'Maria Souza', 1)
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO velmo_mat.fornecedor
SELECT (jsonb_populate_record(f, jsonb_build_object('codigo_fornecedor', k.id, 'id_entidade', k.id, 'razao_social', k.nome,
        'nome_fantasia', k.nome, 'cgc', k.cgc, 'cgc_matriz', NULL))).*
  FROM velmo_mat.fornecedor f,
       (VALUES (4150, 'Locadora Serra Azul Ltda', '41500000000138'), (4152, 'Posto Rota Sul Ltda', '41520000000108'),
               (4153, 'Transportes Vale do Sol Ltda', '41530000000180')) k(id, nome, cgc)
 WHERE f.codigo_fornecedor = 2501
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.id, 'nota_entrada', k.id,
        'id_categoria_nota_entrada', k.categoria, 'codigo_fornecedor', k.fornecedor, 'total_produtos', k.valor,
        'valor_total', k.valor, 'situacao', 'A', 'origem', 'M', 'serie', '1', 'data_entrada', current_date - 1,
        'data_emissao', current_date - 2))).*
  FROM velmo_mat.nota_entrada n,
       (VALUES (4150, 2705, 4150, 1500.00), (4151, 2707, 2501, 18000.00), (4152, 2706, 4152, 640.00), (4153, 2701, 4153, 900.00))
         k(id, categoria, fornecedor, valor)
 WHERE n.sequencial_nota_entrada = 2701
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

-- The expense contract and its instalments.
INSERT INTO velmo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (4150, 'Despesas', 'DP') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, numero_contrato, descricao,
       data_inicio, data_fim, valor)
VALUES (4150, 4150, 1, 4150, 'CT-4150', 'Locação de empilhadeiras', current_date - 30, current_date + 335, 3000.00),
       (4151, 4150, 1, 4150, 'CT-4151', 'Manutenção de balanças', current_date - 90, current_date + 275, 800.00)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento,
       situacao_aprovacao, usuario_criacao, observacao, id_contrato, data_baixa)
VALUES (4150, 1, 1, 25501, '4150-1', '.', 'T', 4150, current_date - 30, current_date + 10, current_date + 10, 1500.00, 1, 0, 0, 0, 0,
        0, 'P', '00', 'N', 'VELMO_LOGIN', 'Contrato CT-4150', 4150, NULL),
       (4151, 1, 1, 25501, '4150-2', '.', 'T', 4150, current_date - 30, current_date + 40, current_date + 40, 1500.00, 1, 0, 0, 0, 0,
        0, 'P', '00', 'N', 'VELMO_LOGIN', 'Contrato CT-4150', 4150, NULL),
       (4152, 1, 1, 25501, '4151-1', '.', 'T', 4150, current_date - 90, current_date - 60, current_date - 60, 800.00, 1, 0, 0, 0, 0,
        0, 'P', '00', 'N', 'VELMO_LOGIN', 'Contrato CT-4151', 4151, current_date - 60)
ON CONFLICT DO NOTHING;
UPDATE velmo_mat.nota_entrada SET id_contrato = 4150, sequencial_titulo_pagar = 4150, numero_titulo = '4150-1',
       vencimento_parcela = current_date + 10
 WHERE sequencial_nota_entrada = 4150;

-- Cattle purchase orders.
INSERT INTO velmo_pec.pecuarista (id_entidade, possui_cnpj, cpf_cnpj) VALUES (4151, 0, '41510000000'), (4154, 0, '41540000000')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES
  (4150, 'Fazenda Boa Vista', 4151), (4151, 'Sítio Santa Rita', 4154)
ON CONFLICT (id_propriedade_rural) DO NOTHING;
INSERT INTO velmo_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, data_emissao, valor_total) VALUES
  (4150, 4150, current_date - 5, 18000.00), (4151, 4151, current_date - 3, 9500.00), (4152, 4151, current_date - 2, 0)
ON CONFLICT (id_ordem_compra_gado) DO NOTHING;
INSERT INTO velmo_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada, id_ordem_compra_gado)
VALUES (4150, 4151, 4150) ON CONFLICT DO NOTHING;
SELECT setval('velmo_mat.sq_nota_entrada_ord_comp_gado', GREATEST(4179, (SELECT last_value FROM velmo_mat.sq_nota_entrada_ord_comp_gado)));

-- Trips, their fuel supplies and expenses.
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_emissao) VALUES
  (4150, 1, current_date - 4), (4151, 1, current_date - 3)
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO velmo_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, codigo_ordem_abastecimento, id_cte_viagem,
       codigo_fornecedor, quantidade, data_cancelamento, sequencial_nota_entrada)
VALUES (4150, 4151, 4150, 4152, 300, NULL, 4152), (4151, 4152, 4150, 4152, 150, NULL, NULL),
       (4152, 4153, 4150, 4152, 90, current_date - 1, NULL), (4153, 4152, 4151, 4150, 60, NULL, NULL)
ON CONFLICT DO NOTHING;
SELECT setval('velmo_fis.sq_cte_viagem_abastecimento', GREATEST(4179, (SELECT last_value FROM velmo_fis.sq_cte_viagem_abastecimento)));

INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) VALUES (4150, 'Combustíveis da frota', 99101)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, id_bem, codigo_conta_contabil,
       codigo_objeto_custo, quantidade, despesa_valor)
VALUES (4150, 4151, 4153, 3741, 99101, 9911, 280, 350.00), (4151, 4151, 4153, 3741, 99102, 9911, 1, 280.00),
       (4152, 4151, 4153, 3741, 99100, 9912, 1, 120.00), (4153, 4150, 4150, 3741, 99101, 9911, 10, 50.00)
ON CONFLICT DO NOTHING;
SELECT setval('velmo_fis.sq_cte_viagem_despesa', GREATEST(4179, (SELECT last_value FROM velmo_fis.sq_cte_viagem_despesa)));

INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_und, valor_unitario, valor_unitario_item, valor_mercadoria,
       valor_total)
VALUES (4150, 4153, '3660', 2501, 'UN', 'UN', 90, 90, 10.00, 10.00, 900.00, 900.00)
ON CONFLICT DO NOTHING;
SELECT setval('velmo_mat.sq_item_entrada', CAST(x.m AS bigint))
  FROM (SELECT max(sequencial_item_entrada) AS m FROM velmo_mat.item_entrada) x
 WHERE x.m >= (SELECT last_value FROM velmo_mat.sq_item_entrada);
