-- The purchase-commission closings of company 1's notes: the closing process started ten days ago
-- at 10:00; closing 4180 of the demo supplier Campo Verde (2501) was created that day at 08:00 and
-- 4181 of Transportadora Rodo Sul (2910) the day after. Note 4180 (model 55) is of a category
-- that settles a purchase commission; note 4181 is an electricity bill of model "06"; CT-e note
-- 4182 carries its freight from Cascavel to Curitiba and shows its freight letter.
INSERT INTO velmo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, serie_padrao, especie_padrao)
VALUES (4180, '06', 'Nota Fiscal/Conta de Energia Elétrica', 0, '1', 'NFE'),
       (4181, '63', 'Bilhete de Passagem Eletrônico', 1, '1', 'BPE'),
       (4182, '67', 'Conhecimento de Transporte Eletrônico para Outros Serviços', 1, '1', 'CTEOS')
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;

INSERT INTO velmo_fin.especie_comissao (id_especie_comissao, nome, gerar_titulo)
VALUES (4180, 'Comissão de Compra', 0), (4181, 'Comissão de Compra com Título', 1)
ON CONFLICT (id_especie_comissao) DO NOTHING;

UPDATE velmo.config_velmo SET ini_fechamento_comissao_compra = date_trunc('day', velmo.sysdate()) - interval '10 day' + interval '10 hour';

INSERT INTO velmo_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, valor, tipo, sequencial_especie_comissao,
       data_criacao, id_historico_comissao_entidade, origem)
VALUES (4180, 2501, 320.00, 'CG', 4180, date_trunc('day', velmo.sysdate()) - interval '10 day' + interval '8 hour', 4180, 'H'),
       (4181, 21, 150.00, 'CG', 4180, date_trunc('day', velmo.sysdate()) - interval '9 day', NULL, 'E')
ON CONFLICT (id_conta_corrente_entidade) DO NOTHING;

INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, livro_fiscal, conta_debito, frete,
       devolucao, imprime_nota_devolucao, solicitar_boletim_ocorrencia, credito_icms_ativo_permanente, informar_equipamento_item,
       relacionar_documentos, contrato_despesa, exige_ordem_abastecimento, exige_ordem_compra_animais, importacao,
       portaria_cat108_2013, utiliza_invoice, id_modelo_documento_efd, tipo_frete, obrigatorio_ordem_compra, valida_comissao_compra)
VALUES (4180, 'Comissão de Compra', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2701, NULL, 0, 1)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (4182, 1) ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, serie, numero_documento, valor_prestacao_servico_total, situacao)
VALUES (4182, 4182, 1, '1', 4182, 48.00, 'A')
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, total_subcontratacao)
VALUES (4182, 4182, 1250.00)
ON CONFLICT (sequencial_carta_frete) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, codigo_cliente, id_categoria_nota_entrada, situacao, origem, codigo_funcionario,
       codigo_indice, codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias,
       valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual,
       tipo_documentos_relacionados, origem_frete, destino_frete)
VALUES
  (4180, 1, 4180, '001', 'NFe', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, NULL, 4180, 'A', 'M', 2501, 1, '55', 2701, 320.00, 0, 0, 0, 320.00, 0, 0, 'C', 'N', 0, 0, 'NE', NULL, NULL),
  (4181, 1, 4181, '1', 'NFE', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, NULL, 2701, 'A', 'M', 2501, 1, '06', 4180, 180.00, 0, 0, 0, 180.00, 0, 0, 'C', 'N', 0, 0, 'NE', NULL, NULL),
  (4182, 1, 4182, '1', 'CTe', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, NULL, 2702, 'A', 'M', 2501, 1, '57', 2702, 0, 0, 0, 0, 48.00, 0, 48.00, 'C', 'N', 0, 0, 'NE', 1, 2)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
UPDATE velmo_mat.nota_entrada SET sequencial_carta_frete = 4182 WHERE sequencial_nota_entrada = 4182;
