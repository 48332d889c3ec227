-- The cost distribution of a payable title: title 99591 of company 1 (2.000,00 of fuel and
-- packaging) spread over two lines, 300,00 still to distribute. The demo clerk may use the fleet,
-- expedition and slaughter cost objects, not the administration one. Under the unified chart of
-- accounts, account 12 "Combustíveis" takes one cost object (the fleet), account 14 "Embalagens"
-- two; the history panel is shown.

INSERT INTO velmo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (991, 'Despesas Operacionais', 'D'), (992, 'Investimentos', 'I'), (993, 'Receitas Financeiras', 'R')
ON CONFLICT (codigo_grupo_empenho) DO NOTHING;

INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
  (12, 'Combustíveis', 991, 1, 1), (13, 'Manutenção de Veículos', 991, 1, 1), (14, 'Embalagens', 991, 1, 1),
  (21, 'Máquinas e Equipamentos', 992, 1, 1), (31, 'Rendimentos de Aplicações', 993, 1, 1)
ON CONFLICT (codigo_empenho) DO NOTHING;

INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (9911, 'Frota', 1), (9912, 'Expedição', 1), (9913, 'Abate', 1), (9914, 'Administração', 1)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;

INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES
  (9911, 4300), (9912, 4300), (9913, 4300)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_ger.empenho_conta (id_empenho_conta, codigo_empenho, codigo_empresa, codigo_objeto_custo, conta) VALUES
  (9911, 12, 1, 9911, 3101), (9912, 13, 1, 9911, 3102), (9913, 14, 1, 9912, 3103), (9914, 14, 1, 9913, 3103),
  (9915, 21, 1, 9913, 1201), (9916, 12, 1, 9914, 3101)
ON CONFLICT (id_empenho_conta) DO NOTHING;

INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai,
                                      possui_centro_custo) VALUES
  (99100, 1, 3, 'Despesas Operacionais', NULL, 0),
  (99101, 1, 12, 'Combustíveis', 99100, 1),
  (99102, 1, 13, 'Manutenção de Veículos', 99100, 0),
  (99103, 1, 14, 'Embalagens', 99100, 1),
  (99104, 1, 21, 'Máquinas e Equipamentos', NULL, 1),
  (99105, 1, 3101, 'Combustíveis e Lubrificantes', 99100, 1),
  (99106, 1, 3102, 'Conservação de Veículos', 99100, 1),
  (99107, 1, 3103, 'Material de Embalagem', 99100, 1),
  (99108, 1, 1201, 'Imobilizado - Máquinas', NULL, 1)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;

INSERT INTO velmo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (99101, 9911), (99103, 9912), (99103, 9913)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fis.historico (id_historico, codigo_historico, descricao) VALUES
  (991, 101, 'Pagamento de fornecedor'), (992, 102, 'Rateio de despesas da frota'), (993, 103, 'Compra de embalagens')
ON CONFLICT (id_historico) DO NOTHING;

INSERT INTO velmo_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1)
ON CONFLICT (nome) DO NOTHING;

INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa)
VALUES (99591, 99591, 'Posto e Transportes Rodovia Sul Ltda', 'Rodovia Sul', 1)
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, tipo_conta)
VALUES (99591, 99591, 'Posto e Transportes Rodovia Sul Ltda', 'J', '11222333000181', '1')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, parcela, codigo_empresa_local, codigo_fornecedor,
                                    data_emissao, data_vencimento, valor, observacao)
VALUES (99591, 'NF 4471', 1, 1, 99591, date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()) + interval '15 days',
        2000.00, 'Diesel e caixas de papelão')
ON CONFLICT (id_titulo_pagar) DO NOTHING;

INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo,
                                          valor, observacao, id_historico) VALUES
  (99591, 99591, 12, 9911, 1200.00, 'Diesel da frota de entrega', 992),
  (99592, 99591, 14, 9912, 500.00, 'Caixas de papelão da expedição', 993)
ON CONFLICT (id_custo_titulo_pagar) DO NOTHING;

