-- Company 1's purchase notes with an equipment history, export invoices, return bulletins and a
-- commission settlement:
-- - note 3740 (category "Ativo e Exportação"): items charged to the tractor 3740 and the truck 3741
--   (the forklift 3742 was not), a history line for each; invoices 3740 (its container loading)
--   and 3741 (no container) are offered, 3742 (its only container cancelled) is not; 400,00 of
--   the note's 1.000,00 already on invoice 3740;
-- - note 3741 (category "Devolução de Venda" of customer 1): the card-paid bulletin 3740 and the
--   bank-slip bulletin 3741 linked; the free bulletin 3742 (two products, one by weight) can be
--   added, 3743 has no items;
-- - note 3742 (category "Comissão de Representante") of supplier 3740, who is representative 1:
--   the closed settlement 3740 (850,00) can be linked.
INSERT INTO velmo_mat.categoria_nota_entrada
SELECT (jsonb_populate_record(c, jsonb_build_object('id_categoria_nota_entrada', k.id, 'descricao', k.descricao,
        'informar_equipamento_item', k.equipamento, 'utiliza_invoice', k.invoice, 'solicitar_boletim_ocorrencia', k.boletim,
        'devolucao', k.boletim, 'imprime_nota_devolucao', 0, 'valida_comissao', k.comissao, 'credito_icms_ativo_permanente', 0,
        'relacionar_documentos', 0))).*
  FROM velmo_mat.categoria_nota_entrada c,
       (VALUES (3740, 'Ativo e Exportação', 1, 1, 0, 0), (3741, 'Devolução de Venda', 0, 0, 1, 0),
               (3742, 'Comissão de Representante', 0, 0, 0, 1)) k(id, descricao, equipamento, invoice, boletim, comissao)
 WHERE c.id_categoria_nota_entrada = 2701
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.fornecedor
SELECT (jsonb_populate_record(f, jsonb_build_object('codigo_fornecedor', 3740, 'razao_social', 'Representações Campos Ltda',
        'nome_fantasia', 'Campos Representações', 'id_entidade', r.id_entidade, 'cgc', '37400000000199'))).*
  FROM velmo_mat.fornecedor f, velmo_fin.representante r WHERE f.codigo_fornecedor = 2501 AND r.codigo_representante = 1
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.id, 'nota_entrada', k.id,
        'id_categoria_nota_entrada', k.categoria, 'codigo_fornecedor', k.fornecedor, 'codigo_cliente', k.cliente,
        'total_produtos', k.valor, 'valor_total', k.valor, 'situacao', 'A', 'origem', 'M', 'serie', '1'))).*
  FROM velmo_mat.nota_entrada n,
       (VALUES (3740, 3740, 2501, NULL, 1000.00), (3741, 3741, NULL, 1, 150.00), (3742, 3742, 3740, NULL, 850.00))
         k(id, categoria, fornecedor, cliente, valor)
 WHERE n.sequencial_nota_entrada = 2701
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

-- Orders of no load: 3740 is order 124 paid by card, 3741 the same by bank slip;
-- both were billed on outgoing note 1124.
INSERT INTO velmo_ven.pedido
SELECT (jsonb_populate_record(p, jsonb_build_object('sequencial_pedido', k.id, 'numero_pedido', k.id, 'id_especie_cobranca', k.especie,
        'sequencial_romaneio', NULL, 'sequencial_romaneio_anterior', NULL, 'sequencial_romaneio_antecipado', NULL))).*
  FROM velmo_ven.pedido p, (VALUES (3740, 4661), (3741, 1)) k(id, especie) WHERE p.sequencial_pedido = 124
ON CONFLICT (sequencial_pedido) DO NOTHING;

-- Equipment history.
INSERT INTO velmo_fis.bem (id_bem, numero_patrimonio, codigo_bem, descricao)
VALUES (3740, 'PAT-3740', '3740', 'TRATOR VALTRA BM 125'), (3741, 'PAT-3741', '3741', 'CAMINHAO MERCEDES ATEGO'),
       (3742, 'PAT-3742', '3742', 'EMPILHADEIRA HYSTER')
ON CONFLICT (id_bem) DO NOTHING;
INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, valor, id_bem)
VALUES (3740, 3740, 'MAT4201', 600.00, 3740), (3741, 3740, 'MAT4201', 400.00, 3741)
ON CONFLICT (id_objeto_custo_item_entrada) DO NOTHING;
INSERT INTO velmo_mat.historico_nota_equipamento (id_historico_nota_equipamento, id_bem, sequencial_nota_entrada, observacoes)
VALUES (3740, 3740, 3740, 'Troca dos filtros e do óleo do motor na revisão de 500 horas'),
       (3741, 3741, 3740, 'Pneus dianteiros novos')
ON CONFLICT (id_historico_nota_equipamento) DO NOTHING;
SELECT setval('velmo_mat.sq_historico_nota_equipamento', GREATEST(3769, (SELECT last_value FROM velmo_mat.sq_historico_nota_equipamento)));

-- Export invoices.
INSERT INTO velmo_ven.ordem_venda (id_ordem_venda, descricao, numero_ordem_venda, codigo_empresa)
VALUES (3740, 'Cortes congelados - Hong Kong', 3740, 1), (3741, 'Miúdos - Angola', 3741, 1), (3742, 'Carne desossada - Chile', 3742, 1)
ON CONFLICT (id_ordem_venda) DO NOTHING;
INSERT INTO velmo_ven.invoice (id_invoice, numero_invoice, id_ordem_venda)
VALUES (3740, 'INV-3740/26', 3740), (3741, 'INV-3741/26', 3741), (3742, 'INV-3742/26', 3742)
ON CONFLICT (id_invoice) DO NOTHING;
INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container, id_invoice, id_ordem_venda, situacao)
VALUES (3740, 3740, 'MSKU3740001', 3740, 3740, 'A'), (3742, 3740, 'MSKU3742001', 3742, 3742, 'C')
ON CONFLICT (id_container) DO NOTHING;
INSERT INTO velmo_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor)
VALUES (3740, 3740, 3740, 400.00) ON CONFLICT DO NOTHING;
SELECT setval('velmo_mat.sq_nota_entrada_invoice', GREATEST(3769, (SELECT last_value FROM velmo_mat.sq_nota_entrada_invoice)));

-- Return bulletins.
INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa, codigo_cliente, data, operacao,
       opcao_devolucao, sequencial_nota_saida, sequencial_nota_entrada, nota_entrada, gera_recepcao_fisica)
VALUES (3740, 3740, 1, 1, date_trunc('day', velmo.sysdate()) - interval '3 day', 'P', 'C', 1124, 3741, 1, 1),
       (3741, 3741, 1, 1, date_trunc('day', velmo.sysdate()) - interval '3 day', 'I', 'N', 1124, 3741, 1, 0),
       (3742, 3741, 1, 1, date_trunc('day', velmo.sysdate()) - interval '1 day', 'P', 'N', 1124, NULL, 0, 0),
       (3743, 3741, 1, 1, date_trunc('day', velmo.sysdate()) - interval '1 day', 'P', 'N', 1124, NULL, 0, 0)
ON CONFLICT (id_boletim_ocorrencia_dev) DO NOTHING;
INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto,
       quantidade, peso, valor_unitario, codigo_unidade_medida)
SELECT k.id, k.boletim, (SELECT sequencial_produto FROM velmo_ven.produto ORDER BY 1 OFFSET k.produto LIMIT 1), k.quantidade, k.peso, k.unitario, k.unidade
  FROM (VALUES (3740, 3740, 0, 2, 10.000, 5.0000, 'KG'), (3741, 3741, 0, 3, 20.000, 5.0000, 'KG'),
               (3742, 3742, 0, 4, 12.345, 10.0000, 'KG'), (3743, 3742, 1, 3, 99.000, 7.3333, 'CX'))
         k(id, boletim, produto, quantidade, peso, unitario, unidade)
ON CONFLICT (id_boletim_ocorrencia_dev_item) DO NOTHING;

-- The commission closing started 20 days ago at 10:00; representative 1's settlement 3740 is closed.
UPDATE velmo.config_velmo SET inicio_fechamento_comissao = date_trunc('day', velmo.sysdate()) - interval '20 day' + interval '10 hour';
INSERT INTO velmo_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_empresa, codigo_representante, valor, data_criacao, data,
       operacao, id_historico_calculo_comissao)
VALUES (3740, 1, 1, 850.00, date_trunc('day', velmo.sysdate()) - interval '5 day', date_trunc('day', velmo.sysdate()) - interval '5 day',
        'C', 3740)
ON CONFLICT (id_conta_corrente_agente) DO NOTHING;
