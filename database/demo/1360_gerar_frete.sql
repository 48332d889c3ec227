-- Freight bills generated from invoiced notes: load 13601 of company 1, billed three days ago by
-- carrier 2 (which accepts the subcontracted transport observation) with three notes that have
-- no freight bill yet (numbered below the billed ones, so the next numbers stay), so that the
-- invoiced-notes screen offers "Gerar CTRC"; the company's own entity (the sender of its bills)
-- and its standard bill observation.
UPDATE velmo.config_velmo SET exportacao_frete = 1;
UPDATE velmo_ven.transportadora SET aceita_obs_subcontrato = 1 WHERE sequencial_transportadora = 2;
UPDATE velmo_ven.parametros SET observacao_ctrc = 'MERCADORIA REFRIGERADA: MANTER ENTRE 0 E 4 GRAUS.'
 WHERE codigo_empresa = 1 AND observacao_ctrc IS NULL;

-- The company's own entity sends from the plant's city.
UPDATE velmo_ven.entidade SET codigo_cidade = 1
 WHERE cpf_cnpj = '12.345.678/0001-95' AND codigo_cidade IS NULL;

CREATE TEMP TABLE demo_frete_dia ON COMMIT DROP AS
  SELECT CAST(date_trunc('day', velmo.sysdate()) - interval '3 days' AS timestamp(0)) + interval '7 hours' dia;

INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, usuario_visto, placa_veiculo,
       uf_placa, marca_veiculo, numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
       codigo_modalidade_frete, sequencial_regiao_venda, expedido, valor_frete, frete)
SELECT 13601, 1, d.dia, d.dia, 'A', 'VELMO', 'KVX2E71', 'PR', 'VOLVO', '004530', 2, 2, 32, 0, 2, 1, 0.0850, 'E'
  FROM demo_frete_dia d;

INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, sequencial_romaneio,
       ordem_carregamento, usuario_inclusao_romaneio, data_inclusao_romaneio, codigo_modalidade_frete, data_emissao,
       data_entrega, reentrega, despesa_adicional, data_faturamento, valor_frete)
SELECT p.seq, 20000 + p.seq, 1, p.cli, 1, 1, 1, 2, 'F', 1, 13601, p.ordem, 'VELMO', d.dia, 0, d.dia - interval '2 days',
       d.dia + interval '1 day', 0, 0, d.dia + interval '1 hour', p.frete
  FROM (VALUES (1361, 3, 1, 310.00), (1362, 4, 2, 275.50), (1363, 6, 3, 420.00)) p(seq, cli, ordem, frete)
 CROSS JOIN demo_frete_dia d;

INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, quantidade_faturar, expedido,
       modo_embarque, tipo_unidade_medida, valor_unitario, desconto)
SELECT p * 10 + k, p, k + 1, q, q, q, q, round(q * 1.02, 3), q, 1, 'B', 'P', 39.90 + 3 * k, 0
  FROM generate_series(1361, 1363) p
 CROSS JOIN generate_series(1, 2) k
 CROSS JOIN LATERAL (SELECT CAST(350 + (p % 7) * 40 + 25.5 * k AS numeric(15,3)) q) x;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie,
       nome_dest, data_emissao)
SELECT p.sequencial_pedido, 1, 'D', 1, 3300 + p.sequencial_pedido % 100, 'NF', '1', c.razao_social, d.dia + interval '1 hour'
  FROM velmo_ven.pedido p JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente CROSS JOIN demo_frete_dia d
 WHERE p.sequencial_romaneio = 13601;

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
       codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao,
       valor_total, peso_bruto, peso_liquido, volumes, situacao, origem, id_nota_fiscal, tipo_frete, frete)
SELECT p.sequencial_pedido, 3300 + p.sequencial_pedido % 100, 1, p.sequencial_pedido, 13601, p.codigo_cliente, 2, 1, 'NF', '1',
       d.dia + interval '1 hour', d.dia + interval '1 hour',
       (SELECT sum(round(i.quantidade_faturar * i.valor_unitario, 2)) FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido),
       (SELECT sum(i.quantidade_peso_bruto) FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido),
       (SELECT sum(i.quantidade_peso) FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido),
       2, 'G', 'A', p.sequencial_pedido, '0', 'E'
  FROM velmo_ven.pedido p CROSS JOIN demo_frete_dia d
 WHERE p.sequencial_romaneio = 13601;

INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
       valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria)
SELECT nextval('velmo_ven.sq_item_saida_produto'), i.sequencial_pedido, i.sequencial_produto, i.quantidade_faturar,
       i.quantidade_peso, i.valor_unitario, 0, i.tipo_unidade_medida, '040'
  FROM velmo_ven.item_pedido i JOIN velmo_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
 WHERE p.sequencial_romaneio = 13601
 ORDER BY i.sequencial_item_pedido;
