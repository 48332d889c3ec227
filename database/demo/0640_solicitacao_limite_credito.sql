-- Credit-limit requests of the day for the request list: pending, in evaluation, approved and
-- refused ones from the order and typed by hand; the library's login role may ask for credit.
INSERT INTO velmo_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito)
VALUES (1, 'VELMO_LOGIN', 1)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado, situacao,
       data_situacao, motivo, valor_aprovado, data_aprovacao, usuario_aprovacao, origem)
VALUES (nextval('velmo_fin.sq_limite_solicitacao'), 3, date_trunc('day', velmo.sysdate()) + interval '8 hours', 'VELMO_LOGIN',
        45000, 'P', NULL, 'Abertura de filial no centro', NULL, NULL, NULL, 'PD'),
       (nextval('velmo_fin.sq_limite_solicitacao'), 4, date_trunc('day', velmo.sysdate()) + interval '9 hours', 'VELMO_LOGIN',
        30000, 'E', date_trunc('day', velmo.sysdate()) + interval '10 hours', 'Temporada de eventos', NULL, NULL, NULL, 'MA'),
       (nextval('velmo_fin.sq_limite_solicitacao'), 6, date_trunc('day', velmo.sysdate()) + interval '7 hours', 'VELMO_LOGIN',
        250000, 'A', date_trunc('day', velmo.sysdate()) + interval '11 hours', 'Contrato anual de fornecimento', 200000,
        date_trunc('day', velmo.sysdate()) + interval '11 hours', 'ANALISTA', 'PD'),
       (nextval('velmo_fin.sq_limite_solicitacao'), 7, date_trunc('day', velmo.sysdate()) + interval '6 hours', 'VELMO_LOGIN',
        15000, 'C', date_trunc('day', velmo.sysdate()) + interval '9 hours', 'Pedido extra da semana', NULL,
        date_trunc('day', velmo.sysdate()) + interval '9 hours', 'ANALISTA', 'MA');
