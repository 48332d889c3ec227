-- The order screens of the main job: its clerk (the login role) may see and change every order,
-- and every company accepts deliveries up to 30 days after an order's emission.
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, cpf, visualizar_pedidos, alterar_pedidos) VALUES
  (4300, 'VELMO_LOGIN', 'Faturista de Demonstração', '111.444.777-35', 1, 1);

UPDATE velmo_ven.parametros SET dias_maximo_entrega = 30, tipo_dias_maximo_entrega = 'C' WHERE dias_maximo_entrega IS NULL;

-- The order header's registers: the representatives' categories and payment species (Ricardo
-- Menezes proposes "Venda Normal"), the instalments of the payment conditions, a price table of the
-- plant of Campos Gerais for Churrascaria Gaúcha do Sul and a second delivery place of its own.
INSERT INTO velmo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "DEFAULT") VALUES
  (1, 1, 1), (2, 1, 0), (1, 2, 1);
INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) VALUES
  (1, 1, 0), (1, 2, 0), (2, 1, 0), (2, 2, 0);
INSERT INTO velmo_ven.parcela_condicao_pagamento (sequencial_condicao_pagamento, parcela, dias) VALUES
  (1, 1, 0), (2, 1, 28), (3, 1, 28), (3, 2, 35), (4, 1, 30), (4, 2, 60), (4, 3, 90);
UPDATE velmo_fin.condicao_situacao SET principal = 1 WHERE sequencial_situacao_cliente = 1 AND sequencial_condicao_pagamento = 2;
INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES
  (4301, 4301, 'Tabela Campos Gerais', 3, 'UN');
INSERT INTO velmo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES (4, 4301, 1);
INSERT INTO velmo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, nome, endereco, numero, bairro, codigo_cidade, cep) VALUES
  (4301, 4, 'Depósito da churrascaria', 'Rua Pernambuco', '1450', 'Centro', 3, '86020-120');
UPDATE velmo_fin.cliente SET codigo_modalidade_frete = 0, cobrar_frete_venda = 1 WHERE codigo_cliente = 4;
