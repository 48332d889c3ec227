-- Note 3920 of supplier 2501 (category 3920, with physical reception) on the conference page: a mandatory and a warning divergence, a
-- product received two boxes short (ten billed, eight received) and a composed product whose
-- component was received on its own.
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd, descricao) VALUES
  ('39201', 'KG', '04', 'ALCATRA COMPLETA'),
  ('39202', 'KG', '04', 'MAMINHA DA ALCATRA'),
  ('39203', 'KG', '04', 'COXAO DURO')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_material) VALUES
  (3921, 3921, 'Alcatra Completa', 'KG', '39201'),
  (3922, 3922, 'Maminha da Alcatra', 'KG', '39202'),
  (3923, 3923, 'Coxão Duro', 'KG', '39203')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO velmo_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_filho, quantidade)
VALUES (3921, 3921, 3922, 1) ON CONFLICT (id_composicao) DO NOTHING;

INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, possui_recepcao_fisica)
VALUES (3920, 'Compra com Recepção Física', 1, 1) ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (3920, 1, 3920, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day', date_trunc('day', velmo.sysdate()) - interval '1 day',
        2501, 3920, 'D', 'M', 2501, 1, '55', 4400.00, 0, 0, 0, 4400.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_caixa, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria)
VALUES
  (39201, 3920, '39203', 2501, 100.000, 10, 100.0000, 100.0000, 'KG', 30.0000000, 30.0000000, 3000.00, 3000.00, 1.102, '000'),
  (39202, 3920, '39201', 2501, 50.000, 5, 50.0000, 50.0000, 'KG', 28.0000000, 28.0000000, 1400.00, 1400.00, 1.102, '000')
ON CONFLICT (sequencial_item_entrada) DO NOTHING;

INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, nota_entrada, serie,
       codigo_fornecedor, numero_romaneio)
VALUES (3920, 1, 'N', date_trunc('day', velmo.sysdate()) - interval '1 day', 3920, '1', 2501, 3920)
ON CONFLICT (id_recepcao_produto) DO NOTHING;
-- A box a line: eight of coxão duro, two of the alcatra's component.
INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, peso, quantidade)
SELECT 39200 + n, 3920, CASE WHEN n <= 8 THEN 3923 ELSE 3922 END, CASE WHEN n <= 8 THEN 10.000 ELSE 12.500 END, 1
  FROM generate_series(1, 10) n
ON CONFLICT (id_item_recepcao_produto) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, tipo_divergencia,
       descricao, valor_a, valor_b, situacao)
VALUES (39201, 3920, 'O', 'RF', 'Quantidade recebida menor que a da nota: COXAO DURO', '10', '8', 'P'),
       (39202, 3920, 'A', 'PR', 'Preço unitário acima do da ordem de compra', '30,00', '29,50', 'P')
ON CONFLICT (id_nota_entrada_divergencia) DO NOTHING;

-- The closed note 3921 of supplier 3920, paid in two titles (and an advance that is no part of its
-- protocol), the payee's bank account and seller on the supplier.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, uf)
VALUES (3920, 3920, 'Distribuidora Serra Azul Ltda', 'Serra Azul', 1, 'PR') ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, tipo_pessoa, cgc, codigo_banco,
       codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente, nome_vendedor)
VALUES (3920, 3920, 'Distribuidora Serra Azul Ltda', 'Serra Azul', 'J', '39200001000115', 1, '3920', '1', '39201', '7', 'Marcos Teixeira')
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (3921, 1, 3921, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '4 day', date_trunc('day', velmo.sysdate()) - interval '3 day',
        3920, 2501, 'F', 'M', 2501, 1, '55', 900.00, 0, 0, 0, 900.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento,
       situacao_aprovacao, usuario_criacao, observacao, pedido_cheque, sequencial_nota_entrada) VALUES
  (3921, 1, 1, 25502, '3921/1', 'B-39211', 'D', 3920, current_date - 4, current_date + 26, current_date + 26, 450.00, 1,
   0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Primeira parcela', 0, 3921),
  (3922, 1, 1, 25502, '3921/2', 'B-39212', 'D', 3920, current_date - 4, current_date + 56, current_date + 56, 450.00, 1,
   0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Segunda parcela', 0, 3921),
  (3923, 1, 1, 25502, '3921/A', '.', 'A', 3920, current_date - 4, current_date + 1, current_date + 1, 100.00, 1,
   0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Adiantamento', 0, 3921)
ON CONFLICT (id_titulo_pagar) DO NOTHING;
