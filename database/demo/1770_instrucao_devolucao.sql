-- Demo data of the instructions a goods return gives: company 1's codes for deposit collection,
-- classification and a rebate on another sale sent to the bank, the Bradesco slip species
-- collected electronically, and two returned orders copied from the first order of load 1 with
-- open titles of their own: order 8771 (titles 17701, 17702, return 1771) and order 8772 (title 17703
-- that already holds an earlier due-date instruction, return 1772).
INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, complemento, tipo_complemento, visivel_titulo_receber)
VALUES (1771, 'ABATIMENTO POR DEVOLUÇÃO PARCIAL (DEPÓSITO)', 1, 'N', 1),
       (1772, 'ABATIMENTO POR DEVOLUÇÃO INTEGRAL (DEPÓSITO)', 1, 'N', 1),
       (1773, 'CLASSIFICAÇÃO COM ENVIO AO BANCO', 1, 'N', 1),
       (1774, 'ABATIMENTO EM OUTRA VENDA COM ENVIO', 1, 'N', 1)
ON CONFLICT (codigo_instrucao) DO NOTHING;
UPDATE velmo_fin.parametros SET instrucao_parcial_deposito = 1771, instrucao_integral_deposito = 1772,
       classificacao_com_envio = 1773, devolucao_outra_venda_c_envio = 1774
 WHERE codigo_empresa = 1;
UPDATE velmo_fin.especie_cobranca SET cobranca_eletronica = 1 WHERE id_especie_cobranca = 1711;

INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, data_chegada, codigo_cliente,
       codigo_representante, sequencial_categoria_pedido, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, situacao, mercado, ordem_carregamento, usuario_digitacao, observacao)
SELECT n.k, n.k, p.codigo_empresa, date_trunc('day', velmo.sysdate()) - interval '5 days',
       date_trunc('day', velmo.sysdate()) - interval '5 days', p.codigo_cliente, p.codigo_representante,
       p.sequencial_categoria_pedido, p.sequencial_tabela_preco, p.sequencial_condicao_pagamento, p.id_especie_cobranca,
       p.sequencial_regiao_venda, 'A', 'I', 0, 'DEMO', 'Pedido devolvido ' || n.k
  FROM velmo_ven.pedido p CROSS JOIN (VALUES (8771), (8772)) n (k)
 WHERE p.sequencial_pedido = 101;

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor,
       origem, manual, codigo_empenho, sequencial_especie_titulo, codigo_especie, codigo_indice, usuario_criacao, data_criacao)
SELECT x.k, 'DV' || x.k || '-1', 1, 1, 1, t.codigo_cliente, 237, 1, h.d - interval '5 days', h.d + x.dias * interval '1 day',
       h.d + x.dias * interval '1 day', x.valor, 'F', 0, t.codigo_empenho, t.sequencial_especie_titulo, t.codigo_especie,
       t.codigo_indice, 'VELMO_LOGIN', h.d - interval '5 days'
  FROM velmo_fin.titulo_receber t
 CROSS JOIN (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d) h
 CROSS JOIN (VALUES (17701, 25, 1500.00), (17702, 55, 1500.00), (17703, 30, 2480.00)) x (k, dias, valor)
 WHERE t.sequencial_titulo_receber = 9604;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)
VALUES (17701, 8771), (17702, 8771), (17703, 8772);

INSERT INTO velmo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, data)
VALUES (1771, 8771, velmo.sysdate()), (1772, 8772, velmo.sysdate());

INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento, data, data_criacao, observacao)
VALUES (17703, 1712, to_char(velmo.sysdate() + interval '40 days', 'DD/MM/YYYY'), velmo.sysdate() - interval '2 days',
        velmo.sysdate() - interval '2 days', 'Prorrogado a pedido do cliente');
