-- Payable titles of company 1 over the states a clerk filters by, collected by companies 1 and
-- 2, of the species "DUP" and "TIT"; the library's login may use every species, and the user
-- VELMO_DUP only "DUP". The payables written by earlier demo files are the demo clerk's
-- duplicates.
INSERT INTO velmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao) VALUES
  (25501, 'DUP', 'Duplicata', 1), (25502, 'TIT', 'Título', 0)
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)
  SELECT e.sequencial_especie_titulo, 'VELMO_LOGIN' FROM velmo_fin.especie_titulo e ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) VALUES (25501, 'VELMO_DUP')
  ON CONFLICT DO NOTHING;
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa)
  SELECT u.usuario, e.codigo_empresa FROM velmo_fis.empresa e CROSS JOIN (VALUES ('VELMO_LOGIN'), ('VELMO_DUP')) u (usuario)
   WHERE e.codigo_empresa IN (1, 2) ON CONFLICT DO NOTHING;
UPDATE velmo_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE username = 'VELMO_LOGIN';
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, cpf, visualizar_titulo_pagar)
  VALUES (25501, 'VELMO_DUP', 'Pagadora de Duplicatas', '529.982.247-25', 1) ON CONFLICT DO NOTHING;
UPDATE velmo_fin.titulo_pagar SET sequencial_especie_titulo = COALESCE(sequencial_especie_titulo, 25501),
       origem = COALESCE(origem, 'D'), usuario_criacao = 'VELMO_LOGIN';

INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES
  (25501, 25501, 'Embalagens Serra Azul Ltda', 'Serra Azul', 1);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao)
  VALUES (25501, 25501, 'Embalagens Serra Azul Ltda', 'Serra Azul', 'J', '11.222.333/0001-81', 'A');

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
       data_baixa, valor, codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento,
       situacao_aprovacao, usuario_criacao, observacao) VALUES
  (25501, 1, 1, 25501, 'SA-1001', '.', 'D', 25501, current_date - 5, current_date + 10, current_date + 10, NULL, 1200.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Caixas de papelão'),
  (25502, 1, 1, 25502, 'SA-1002', '.', 'D', 25501, current_date - 5, current_date + 30, current_date + 30, NULL, 850.40, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Filme stretch'),
  (25503, 1, 1, 25501, 'SA-1003', '.', 'D', 25501, current_date - 20, current_date, current_date, NULL, 430.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Etiquetas'),
  (25504, 1, 1, 25501, 'SA-1004', '.', 'D', 25501, current_date - 45, current_date - 15, current_date - 15, NULL, 2000.00, 1, 40.00, 1.50, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Bandejas'),
  (25505, 1, 1, 25502, 'SA-1005', '.', 'D', 25501, current_date - 70, current_date - 40, current_date - 40, NULL, 315.75, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Sacos a vácuo'),
  (25506, 1, 1, 25501, 'SA-1006', '.', 'D', 25501, current_date - 40, current_date - 10, current_date - 10, current_date - 5, 990.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Fitas'),
  (25507, 1, 1, 25501, 'SA-1007', '.', 'D', 25501, current_date - 3, current_date + 20, current_date + 20, NULL, 5400.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'A', 'VELMO_LOGIN', 'Caixas térmicas'),
  (25508, 1, 1, 25502, 'SA-1008', '.', 'D', 25501, current_date - 3, current_date + 25, current_date + 25, NULL, 760.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'V', 'VELMO_LOGIN', 'Grampos'),
  (25509, 1, 2, 25501, 'SA-1009', '.', 'D', 25501, current_date - 2, current_date + 5, current_date + 5, NULL, 640.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Lacres'),
  (25510, 2, 2, 25502, 'SA-1010', '.', 'D', 25501, current_date - 60, current_date - 30, current_date - 30, current_date - 28, 1500.00, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 'Paletes');
INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor) VALUES
  (25501, 25506, current_date - 5, 990.00), (25502, 25510, current_date - 28, 1500.00), (25503, 25504, current_date - 20, 500.00);
INSERT INTO velmo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (25507, 'V', 'VELMO_LOGIN', current_date - 2), (25507, 'A', 'VELMO_LOGIN', current_date - 1),
  (25508, 'V', 'VELMO_LOGIN', current_date - 1);
UPDATE velmo_fin.parametros SET altera_titulo_pagar = 0 WHERE codigo_empresa = 1 AND altera_titulo_pagar IS NULL;
