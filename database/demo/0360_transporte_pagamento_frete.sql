-- Transport data of the plant's ready load (1) for its manifest: two toll vouchers, the postal
-- codes of the trip and how Rodo Sul's freight is paid (on credit through a payment institution
-- with a PIX key: toll and freight components, the advance and two instalments). The banks and
-- postal codes the searches list, and CT-e orders of both carriers.
INSERT INTO velmo_fin.banco (codigo_banco, nome, nome_reduzido, ativo) VALUES
  (1, 'Banco do Brasil S.A.', 'BB', '1'), (341, 'Itaú Unibanco S.A.', 'Itaú', '1')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES
  ('85801-000', 'Avenida Brasil', 1, 'Centro'), ('85810-010', 'Rua Paraná', 1, 'Centro'),
  ('80020-310', 'Rua XV de Novembro', 2, 'Centro'), ('86015-010', 'Avenida Higienópolis', 3, 'Higienópolis')
ON CONFLICT DO NOTHING;
UPDATE velmo_ven.romaneio SET cep_inicial = '85801-000', cep_final = '85810-010' WHERE sequencial_romaneio = 1;

INSERT INTO velmo_fis.cte_pedido (id_cte_pedido, id_entidade_emitente, situacao, valor_total, valor_utilizado, data_emissao,
                                  id_remetente, codigo_empresa) VALUES
  (4101, 21, 'A', 20000, 4500, date_trunc('day', velmo.sysdate()) - INTERVAL '10 days', 21, 1),
  (4102, 21, 'P', 8000, 0, date_trunc('day', velmo.sysdate()) - INTERVAL '2 days', 21, 1),
  (4103, 21, 'F', 5000, 5000, date_trunc('day', velmo.sysdate()) - INTERVAL '40 days', 21, 1),
  (4104, 22, 'A', 12000, 0, date_trunc('day', velmo.sysdate()) - INTERVAL '5 days', 22, 1)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fis.romaneio_vale_pedagio (id_romaneio_vale_pedagio, sequencial_romaneio, fornecedor_cnpj, num_comprovante,
                                             responsavel_cnpj, valor, tipo, combinacao_veicular) VALUES
  (4101, 1, '04.088.208/0001-65', '000184522', '21.345.678/0001-86', 48.60, '01', '02'),
  (4102, 1, '04.088.208/0001-65', '000184523', '21.345.678/0001-86', 31.20, '01', '02')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fis.romaneio_pagamento_frete (id_romaneio_pagamento_frete, sequencial_romaneio, id_responsavel_pagamento,
       tipo_pagamento, valor_total_frete, valor_contrato, valor_adiantamento, cnpj_epef, chave_pix,
       transporte_alto_desempenho, permite_antecipar_adiantamento, antecipacao_parcela) VALUES
  (4101, 1, 21, 1, 1850.00, 1850.00, 350.00, '21.345.678/0001-86', 'financeiro@rodosul.com.br', 0, 1, 1)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.rom_componentes_pag_frete (id_rom_componentes_pag_frete, id_romaneio_pagamento_frete, tipo_componente,
                                                 valor_componente, descricao) VALUES
  (4101, 4101, '01', 79.80, NULL), (4102, 4101, '99', 1770.20, 'Frete peso')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.romaneio_pagamento_prazo (id_romaneio_pagamento_prazo, id_romaneio_pagamento_frete, data_vencimento,
                                                valor_parcela) VALUES
  (4101, 4101, CAST(velmo.sysdate() AS date) + 15, 750.00), (4102, 4101, CAST(velmo.sysdate() AS date) + 30, 750.00)
ON CONFLICT DO NOTHING;
