-- The transport of company 1's purchase notes: the road modality, which carries a vehicle plate,
-- and the air one, which does not; the plate and state of the first carrier's truck; a road CT-e
-- freight category that imposes the recipient's freight ("F") and the road modality, with a note
-- carried by the first carrier.
INSERT INTO velmo_mat.modalidade_transporte (id_modalidade_transporte, codigo_modalidade_transporte, descricao_modalidade_transp,
       utiliza_placa)
VALUES (2741, 'ROD', 'Rodoviário', 1),
       (2742, 'AER', 'Aéreo', 0)
ON CONFLICT (id_modalidade_transporte) DO NOTHING;

-- The demo's first carrier runs its own truck.
UPDATE velmo_ven.transportadora SET placa_veiculo = 'BVG2A41', uf_placa = 'SP' WHERE sequencial_transportadora = 1;

INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, livro_fiscal, conta_debito, frete,
       devolucao, imprime_nota_devolucao, solicitar_boletim_ocorrencia, credito_icms_ativo_permanente, informar_equipamento_item,
       relacionar_documentos, contrato_despesa, exige_ordem_abastecimento, exige_ordem_compra_animais, importacao,
       portaria_cat108_2013, utiliza_invoice, id_modelo_documento_efd, tipo_frete, id_modalidade_transporte, obrigatorio_ordem_compra)
VALUES (2741, 'Frete CT-e Rodoviário', 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2702, 'F', 2741, 0)
ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, codigo_cliente, id_categoria_nota_entrada, situacao, origem, codigo_funcionario,
       codigo_indice, codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias,
       valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual,
       tipo_documentos_relacionados, sequencial_transportadora, placa_veiculo, uf_placa, id_modalidade_transporte)
VALUES (2741, 1, 2741, '1', 'CTe', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2501, NULL, 2741, 'A', 'M', 2501, 1, '57', 2702, 0, 0, 0, 0,
        48.00, 0, 48.00, 'F', 'N', 0, 0, 'NE', 1, 'BVG2A41', 'SP', 2741)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
