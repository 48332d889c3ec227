-- The divergences of company 1's purchase note 2742: a mandatory occurrence (the note brings more
-- than the order) and an advertence (a price above the order's); its conference tab lists both, the
-- mandatory one first. Company 2 writes off divergences through the approval workflow: its note
-- 2743 has one advertence and a pending approval request, which locks its screen.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias, valor_frete,
       valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (2742, 1, 2742, '001', 'NFe', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2501, 2701, 'D', 'M', 2501, 1, '55', 2701, 120.00, 0, 0, 0, 120.00,
        0, 0, 'C', 'N', 0, 0, 'NE'),
       (2743, 2, 2743, '001', 'NFe', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2501, 2701, 'V', 'M', 2501, 1, '55', 2701, 60.00, 0, 0, 0, 60.00,
        0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, tipo_divergencia,
       descricao, valor_a, valor_b, situacao)
VALUES (27421, 2742, 'O', 'QT', 'Quantidade da nota maior que a da ordem de compra', '10,000', '8,000', 'P'),
       (27422, 2742, 'A', 'PR', 'Preço unitário acima do da ordem de compra', '12,50', '12,00', 'P'),
       (27431, 2743, 'A', 'PR', 'Preço unitário acima do da ordem de compra', '6,20', '6,00', 'P')
ON CONFLICT (id_nota_entrada_divergencia) DO NOTHING;
SELECT setval('velmo_mat.sq_nota_entrada_divergencia', GREATEST(27431, (SELECT last_value FROM velmo_mat.sq_nota_entrada_divergencia)));

INSERT INTO velmo_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento, permite_varias_ordens_compra,
       utiliza_console_divergencia, forma_baixar_divergencia)
VALUES (2, NULL, 0, 0, 1) ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO velmo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, data, usuario, situacao,
       justificativa)
VALUES (27431, 2743, date_trunc('day', velmo.sysdate()) - interval '1 day', 'VELMO', 'P', 'Preço negociado por telefone com o fornecedor.')
ON CONFLICT (id_aprovacao_diverg_workflow) DO NOTHING;
SELECT setval('velmo_mat.sq_aprovacao_diverg_workflow', GREATEST(27431, (SELECT last_value FROM velmo_mat.sq_aprovacao_diverg_workflow)));
