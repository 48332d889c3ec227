-- The entry categories that lay out company 1's purchase-note screen, with a note each: a
-- purchase ("Compra", NF-e model 55 with the series shown as "001"), a freight bill ("Frete",
-- model 57, the transport tab with only the freight type kept), a return the company issues
-- itself ("Devolução", numbered by the NF-e numbering in series 3, with occurrence bulletins), a
-- fixed-asset purchase crediting ICMS ("Ativo", its values locked at 0, asset history and related
-- documents), and the expense-contract, fuel-order, cattle-order, CAT 108 import and road-freight
-- (model 01: no transport tab, only the freight type) categories.
-- The purchase category of the earlier notes records in the fiscal book.
INSERT INTO velmo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, serie_padrao, especie_padrao,
       formato_serie)
VALUES (2701, '55', 'Nota Fiscal Eletrônica', 1, '1', 'NFe', '000'),
       (2702, '57', 'Conhecimento de Transporte Eletrônico', 1, '1', 'CTe', NULL),
       (2703, '01', 'Nota Fiscal Modelo 1/1A', 0, '1', 'NF', NULL)
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;

UPDATE velmo_mat.categoria_nota_entrada SET livro_fiscal = 1, id_modelo_documento_efd = 2701 WHERE id_categoria_nota_entrada = 2501;

INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, livro_fiscal, conta_debito, frete,
       devolucao, imprime_nota_devolucao, solicitar_boletim_ocorrencia, credito_icms_ativo_permanente, informar_equipamento_item,
       relacionar_documentos, contrato_despesa, exige_ordem_abastecimento, exige_ordem_compra_animais, importacao,
       portaria_cat108_2013, utiliza_invoice, id_modelo_documento_efd, tipo_frete, obrigatorio_ordem_compra)
VALUES (2701, 'Compra', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2701, NULL, 0),
       (2702, 'Frete', 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2702, 'C', 0),
       (2703, 'Devolução', 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2701, NULL, 0),
       (2704, 'Ativo', 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 2703, NULL, 0),
       (2705, 'Contrato de Despesas', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2703, NULL, 1),
       (2706, 'Abastecimento de Frota', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2701, NULL, 0),
       (2707, 'Compra de Gado', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2701, NULL, 0),
       (2708, 'Importação', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2701, NULL, 0),
       (2709, 'Frete Rodoviário', 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2703, 'F', 0)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

-- Company 1 issues its returns of sales in series 3 and its raw-material purchases in series 4.
UPDATE velmo_ven.parametros
   SET serie_devolucao_saida = '3', especie_devolucao_saida = 'NF', serie_materia_prima = '4', especie_materia_prima = 'NF'
 WHERE codigo_empresa = 1;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, codigo_cliente, id_categoria_nota_entrada, situacao, origem, codigo_funcionario,
       codigo_indice, codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias,
       valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual,
       tipo_documentos_relacionados)
VALUES
  (2701, 1, 27, '001', 'NFe', date_trunc('day', velmo.sysdate()) - interval '3 day', date_trunc('day', velmo.sysdate()) - interval '2 day',
   2501, NULL, 2701, 'A', 'M', 2501, 1, '55', 2701, 80.00, 0, 0, 0, 80.00, 0, 0, 'C', 'N', 0, 0, 'NE'),
  (2702, 1, 28, '1', 'CTe', date_trunc('day', velmo.sysdate()) - interval '3 day', date_trunc('day', velmo.sysdate()) - interval '2 day',
   2501, NULL, 2702, 'A', 'M', 2501, 1, '57', 2702, 0, 0, 0, 0, 35.00, 0, 35.00, 'C', 'N', 0, 0, 'NE'),
  (2703, 1, 1, '3', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   NULL, 1, 2703, 'A', 'D', 2501, 1, '55', 2701, 40.00, 0, 0, 0, 40.00, 0, 0, 'C', 'N', 0, 0, 'NE'),
  (2704, 1, 29, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
   2501, NULL, 2704, 'A', 'M', 2501, 1, '01', 2703, 0, 0, 0, 0, 0, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
