-- The demo orders pass the header checks of a save: every customer and its entity have a known
-- postal code of a city with its IBGE code, a situation allowing the orders' condition, its
-- representatives' link, and the orders a single-price table of their representative and a
-- category of their representative. Credit: the analysis control is on for company 1 and the
-- demo user may ask for credit; one pending and one approved request of customer 1.
INSERT INTO velmo_fin.cep (cep, codigo_cidade)
SELECT DISTINCT c.cep, c.codigo_cidade FROM velmo_fin.cliente c
 WHERE c.cep IS NOT NULL AND c.codigo_cidade IS NOT NULL
ON CONFLICT DO NOTHING;
UPDATE velmo_fin.cidade SET codigo_municipio_ibge = 4100000 + id_cidade WHERE codigo_municipio_ibge IS NULL;
UPDATE velmo_ven.entidade e SET cep = c.cep FROM velmo_fin.cliente c WHERE c.id_entidade = e.id_entidade AND e.cep IS NULL;
UPDATE velmo_fin.cliente SET sequencial_situacao_cliente = 1 WHERE sequencial_situacao_cliente IS NULL;
INSERT INTO velmo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento)
VALUES (1, 1), (1, 2), (1, 3), (1, 4)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco)
VALUES (9001, 9001, 'Tabela Única', 1, 'UN'), (9003, 9003, 'Tabela Única Campos Gerais', 3, 'UN')
ON CONFLICT DO NOTHING;
UPDATE velmo_ven.pedido SET sequencial_tabela_preco = CASE WHEN codigo_empresa = 3 THEN 9003 ELSE 9001 END
 WHERE sequencial_tabela_preco IS NULL AND codigo_empresa IN (1, 3);
UPDATE velmo_ven.pedido SET sequencial_condicao_pagamento = 2 WHERE sequencial_condicao_pagamento IS NULL;
INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante)
SELECT DISTINCT p.codigo_cliente, p.codigo_representante FROM velmo_ven.pedido p
 WHERE p.codigo_cliente IS NOT NULL AND p.codigo_representante IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco)
SELECT DISTINCT p.codigo_representante, p.sequencial_tabela_preco FROM velmo_ven.pedido p
 WHERE p.codigo_representante IS NOT NULL AND p.sequencial_tabela_preco IN (9001, 9003)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)
SELECT DISTINCT p.sequencial_categoria_pedido, p.codigo_representante FROM velmo_ven.pedido p
 WHERE p.sequencial_categoria_pedido IS NOT NULL AND p.codigo_representante IS NOT NULL
ON CONFLICT DO NOTHING;

UPDATE velmo_ven.parametros SET ativar_controle_anali_credito = 1 WHERE codigo_empresa = 1;
INSERT INTO velmo_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito)
SELECT 1, upper(session_user), 1
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado, situacao,
       motivo, valor_aprovado, data_aprovacao, usuario_aprovacao, origem)
VALUES (nextval('velmo_fin.sq_limite_solicitacao'), 1, velmo.sysdate() - interval '2 days', upper(session_user), 80000, 'A',
        'Compras de fim de ano', 60000, velmo.sysdate() - interval '1 day', 'ANALISTA', 'MA'),
       (nextval('velmo_fin.sq_limite_solicitacao'), 1, velmo.sysdate(), upper(session_user), 120000, 'P',
        'Pedido grande da semana', NULL, NULL, NULL, 'PD');

-- The demo representative without an entity gets one (an order's agent must be an active entity).
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa)
VALUES (5001, 5001, 'Ricardo Menezes Representações Ltda', 'Ricardo Menezes', 1)
ON CONFLICT DO NOTHING;
UPDATE velmo_fin.representante SET id_entidade = 5001 WHERE codigo_representante = 1 AND id_entidade IS NULL;
