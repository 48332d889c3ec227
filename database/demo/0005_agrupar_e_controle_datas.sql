-- Demo data of the merging of billed loads and of the billing-date control. Three authorised
-- loads of company 1 from two days ago, on the same truck, carrier and driver, with no manifest
-- and no master, ready to be merged into load 15 from the billing screen's "&Agrupar".

CREATE TEMP TABLE demo_agrupar_dia ON COMMIT DROP AS
  SELECT CAST(date_trunc('day', velmo.sysdate()) - interval '2 days' AS timestamp(0)) + interval '8 hours' dia;

INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, usuario_visto,
       placa_veiculo, uf_placa, numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
       codigo_modalidade_frete, sequencial_regiao_venda, observacoes, expedido, valor_frete, frete)
SELECT r.seq, 1, d.dia, d.dia, 'A', 'VELMO', 'AXB3F21', 'PR', r.lacre, 1, 1, 31, 0, 1, r.obs, 1, 0.0850, 'E'
  FROM (VALUES (15, '004430', 'Carga da manhã'), (16, '004431', NULL), (17, '004432', 'Sobra da rota norte'))
       r(seq, lacre, obs)
 CROSS JOIN demo_agrupar_dia d
 ORDER BY r.seq;

-- Orders: number, load, customer, category, species, loading order.
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, sequencial_romaneio,
       ordem_carregamento, usuario_inclusao_romaneio, data_inclusao_romaneio, codigo_modalidade_frete, data_emissao,
       data_entrega, reentrega, despesa_adicional, data_faturamento)
SELECT p.seq, 20000 + p.seq, 1, p.cli, 1, 1, p.esp, 1, 'F', 1, p.rom, p.ordem, 'VELMO', d.dia, 0,
       d.dia - interval '2 days', d.dia + interval '1 day', 0, 0, d.dia + interval '1 hour'
  FROM (VALUES (124, 15, 1, 1, 1), (125, 15, 2, 2, 2), (126, 16, 3, 1, 1), (127, 17, 4, 1, 1), (128, 17, 5, 2, 2))
       p(seq, rom, cli, esp, ordem)
 CROSS JOIN demo_agrupar_dia d
 ORDER BY p.seq;

INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, quantidade_faturar, expedido,
       modo_embarque, tipo_unidade_medida, valor_unitario, desconto)
SELECT p.sequencial_pedido * 10 + k, p.sequencial_pedido, ((p.sequencial_pedido + k) % 6) + 1,
       q.peso, q.peso, q.peso, q.peso, round(q.peso * 1.02, 3), q.peso, 1, 'B', 'P', 39.90 + 3 * k, 0
  FROM velmo_ven.pedido p
 CROSS JOIN generate_series(1, 3) k
 CROSS JOIN LATERAL (SELECT CAST(120 + ((p.sequencial_pedido * 37 + k * 53) % 380) + 0.250 * k AS numeric(15,3)) peso) q
 WHERE p.sequencial_romaneio IN (15, 16, 17)
 ORDER BY 1;

-- Authorised and printed notes, one per order, all issued at the same hour; numbered below the
-- other demo notes so that the next note number of the company stays where it was.
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso,
       numero_documento, especie, serie, nome_dest, data_emissao)
SELECT p.sequencial_pedido, 1, 'A', 1,
       '41' || to_char(r.data, 'YYMM') || '12345678000195' || '55001' || lpad(CAST(3000 + p.sequencial_pedido AS text), 9, '0')
         || '1' || lpad(CAST(p.sequencial_pedido AS text), 8, '0') || '7',
       3000 + p.sequencial_pedido, 'NF', '1', c.razao_social, r.data + interval '1 hour'
  FROM velmo_ven.pedido p
  JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
  JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE p.sequencial_romaneio IN (15, 16, 17)
 ORDER BY p.sequencial_pedido;

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,
       sequencial_romaneio, codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie,
       data_saida, data_emissao, valor_total, peso_bruto, peso_liquido, volumes, situacao, origem, id_nota_fiscal,
       tipo_frete, frete)
SELECT 1000 + p.sequencial_pedido, 3000 + p.sequencial_pedido, 1, p.sequencial_pedido, p.sequencial_romaneio,
       p.codigo_cliente, 1, 1, 'NF', '1', r.data + interval '1 hour', r.data + interval '1 hour',
       (SELECT sum(round(i.quantidade_faturar * i.valor_unitario, 2)) FROM velmo_ven.item_pedido i
         WHERE i.sequencial_pedido = p.sequencial_pedido),
       (SELECT sum(i.quantidade_peso_bruto) FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido),
       (SELECT sum(i.quantidade_peso) FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido),
       3, 'I', 'A', p.sequencial_pedido, '0', 'E'
  FROM velmo_ven.pedido p
  JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
 WHERE p.sequencial_romaneio IN (15, 16, 17)
 ORDER BY p.sequencial_pedido;

INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria)
SELECT nextval('velmo_ven.sq_item_saida_produto'), 1000 + i.sequencial_pedido, i.sequencial_produto,
       i.quantidade_faturar, i.quantidade_peso, i.valor_unitario, 0, i.tipo_unidade_medida, '040'
  FROM velmo_ven.item_pedido i
  JOIN velmo_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
 WHERE p.sequencial_romaneio IN (15, 16, 17)
 ORDER BY i.sequencial_item_pedido;

SELECT setval('velmo_ven.sq_romaneio', CAST((SELECT max(sequencial_romaneio) FROM velmo_ven.romaneio) AS bigint));
SELECT setval('velmo_ven.sq_pedido', CAST((SELECT max(sequencial_pedido) FROM velmo_ven.pedido) AS bigint));
SELECT setval('velmo_ven.sq_item_pedido', CAST((SELECT max(sequencial_item_pedido) FROM velmo_ven.item_pedido) AS bigint));
SELECT setval('velmo_mat.sq_nota_saida', CAST((SELECT max(sequencial_nota_saida) FROM velmo_mat.nota_saida) AS bigint));

-- Billing dates of company 1 opened and closed last week, shown once the company turns on the
-- billing-date control. Keys from 101 on, past those that tests write.
SELECT setval('velmo_fis.sq_controle_data_faturamento', 100);
INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento,
       usuario_abertura, data_abertura, usuario_fechamento, data_fechamento, situacao)
SELECT nextval('velmo_fis.sq_controle_data_faturamento'), 1, d.dia, 'VELMO', d.dia + interval '6 hours', 'VELMO',
       d.dia + interval '19 hours', 'F'
  FROM (SELECT CAST(date_trunc('day', velmo.sysdate()) - make_interval(days => n) AS timestamp(0)) dia
          FROM generate_series(5, 4, -1) n) d
 ORDER BY d.dia;
