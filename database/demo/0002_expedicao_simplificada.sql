-- Demo data of a company that ships with the simplified manual expedition: the billing screen opens
-- on its expedition tab and its load-building tab is shown. Its orders are on no load: orders 201
-- to 204 are shipped (every item), ready to be put on a load; orders 205 to 207 wait for their
-- expedition. Dates follow the server clock at the moment the file is applied.

INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep, id_pais) VALUES
  (3, 'Frigorífico Campos Gerais Ltda', 'FRIG', '45.678.912/0001-55', 'PR', '84010-000', 1);

INSERT INTO velmo_ven.parametros (codigo_empresa, distribuicao_marchant, fechamento_frete_faturamento,
       calcula_frete_automatico, peso_maximo_balancao, peso_minimo_balancao, solicita_placa_expedicao,
       desabilitar_pesagem_balancao, pesquisa_automatica_romaneio, incluir_linha_digitavel_danfe,
       ativar_controle_dt_faturamento, expedicao_manual_simplificada, tipo_nome_cliente, versao_xml_nfe,
       hora_saida_faturamento, ativar_integracao_multi_cte, utiliza_monitoramento_viagem, frete_padrao,
       utiliza_ordem_entrega, utiliza_nfe, identificacao_ambiente_nfe, serie, especie, ativar_controle_pallet) VALUES
  (3, 'A', 0, 0, 150, 150, 0, 1, 0, 0, 0, 1, 'F', '4.00', 0, 0, 0, 0, 0, 1, 2, '1', 'NF', 0);

-- Orders: number, customer, category, species, shipped (1: every item shipped), emitted days ago.
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido,
       codigo_modalidade_frete, data_emissao, data_entrega, reentrega, despesa_adicional, observacao_nota)
SELECT o.seq, 20000 + o.seq, 3, o.cli, 1, o.cat, o.esp, 1, 'A', o.expedido, 0,
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - make_interval(days => o.dias),
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '1 day', 0, 0, o.obs
  FROM (VALUES (201, 1, 1, 1, 1, 1, 'Entregar pela manhã'), (202, 2, 1, 2, 1, 1, NULL), (203, 3, 1, 1, 1, 2, NULL),
               (204, 5, 2, 2, 1, 2, NULL), (205, 4, 1, 1, 0, 0, NULL), (206, 1, 1, 1, 0, 0, 'Conferir a pesagem'),
               (207, 3, 1, 2, 0, 1, NULL))
       o(seq, cli, cat, esp, expedido, dias, obs)
 ORDER BY o.seq;

-- Three items of each order; the shipped orders' items carry their shipped weights.
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, quantidade_faturar, expedido,
       modo_embarque, tipo_unidade_medida, valor_unitario, desconto)
SELECT p.sequencial_pedido * 10 + k, p.sequencial_pedido, ((p.sequencial_pedido + k) % 6) + 1,
       q.peso, q.peso, CASE WHEN p.expedido = 1 THEN q.peso ELSE 0 END, q.peso, round(q.peso * 1.02, 3), q.peso,
       p.expedido, 'B', 'P', 39.90 + 3 * k, 0
  FROM velmo_ven.pedido p
 CROSS JOIN generate_series(1, 3) k
 CROSS JOIN LATERAL (SELECT CAST(150 + ((p.sequencial_pedido * 41 + k * 29) % 300) + 0.500 * k AS numeric(15,3)) peso) q
 WHERE p.codigo_empresa = 3
 ORDER BY 1;

SELECT setval('velmo_ven.sq_pedido', CAST((SELECT max(sequencial_pedido) FROM velmo_ven.pedido) AS bigint));
SELECT setval('velmo_ven.sq_item_pedido', CAST((SELECT max(sequencial_item_pedido) FROM velmo_ven.item_pedido) AS bigint));
