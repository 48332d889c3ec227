-- Demo data of the return order and the return detail: the order of the outgoing-note detail's
-- title 7401 came back and was re-billed on the return order 8921 (two returned products with
-- their discounts, one with its reason), whose agent's current account holds the commission
-- and its reversal; the title carries the return's instruction. The order is dated three days
-- back, out of the day's order lists.
CREATE TEMP TABLE demo_retorno ON COMMIT DROP AS
SELECT p.*, rt.sequencial_nota_saida AS nota
  FROM velmo_fin.relacionamento_titulo_receber rt JOIN velmo_ven.pedido p ON p.sequencial_pedido = rt.sequencial_pedido
 WHERE rt.sequencial_titulo_receber = 7401 LIMIT 1;

INSERT INTO velmo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, data, sequencial_nota_saida, tipo_devolucao)
SELECT 8921, d.sequencial_pedido, velmo.sysdate(), d.nota, 'R' FROM demo_retorno d;

INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, data_chegada, codigo_cliente,
       codigo_representante, sequencial_categoria_pedido, sequencial_tabela_preco, sequencial_condicao_pagamento,
       id_especie_cobranca, sequencial_regiao_venda, situacao, mercado, ordem_carregamento, usuario_digitacao, observacao)
SELECT 8921, '8921', d.codigo_empresa, date_trunc('day', velmo.sysdate()) - interval '3 days',
       date_trunc('day', velmo.sysdate()) - interval '3 days', d.codigo_cliente,
       d.codigo_representante, d.sequencial_categoria_pedido, d.sequencial_tabela_preco, d.sequencial_condicao_pagamento,
       d.id_especie_cobranca, d.sequencial_regiao_venda, 'A', 'I', 0, 'DEMO', 'Refaturamento da devolução 8921'
  FROM demo_retorno d;
INSERT INTO velmo_ven.devolucao_pedido_refaturado (id_devolucao_pedido, sequencial_pedido)
SELECT 8921, 8921 FROM demo_retorno;

-- The returned products: the first two of the returned order, at its prices.
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_faturar,
       tipo_unidade_medida, valor_unitario, desconto, quantidade_devolvida, codigo_motivo_devolucao, tipo_devolucao)
SELECT 89210 + i.n, 8921, i.sequencial_produto, i.quantidade, i.quantidade, COALESCE(i.tipo_unidade_medida, 'P'),
       COALESCE(NULLIF(i.valor_unitario, 0), 10), CASE i.n WHEN 1 THEN 2.50 ELSE 1.00 END, i.quantidade,
       CASE i.n WHEN 1 THEN (SELECT min(m.codigo_motivo_devolucao_venda) FROM velmo_ven.motivo_devolucao_venda m) END,
       CASE i.n WHEN 1 THEN 'D' ELSE 'R' END
  FROM (SELECT ip.*, row_number() OVER (ORDER BY ip.sequencial_item_pedido) AS n
          FROM velmo_ven.item_pedido ip JOIN demo_retorno d ON d.sequencial_pedido = ip.sequencial_pedido) i
 WHERE i.n <= 2;

INSERT INTO velmo_fin.especie_comissao (id_especie_comissao, nome, operacao)
VALUES (8921, 'COMISSÃO SOBRE VENDA', 'C'), (8922, 'ESTORNO POR DEVOLUÇÃO', 'D')
ON CONFLICT (id_especie_comissao) DO NOTHING;
INSERT INTO velmo_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, id_especie_comissao, data_criacao, data,
       operacao, documento, valor_base, aliquota_comissao, valor, usuario)
SELECT 8920 + k.n, 8921, k.especie, velmo.sysdate(), velmo.sysdate(), k.operacao, k.documento, k.base, 3, k.valor, 'DEMO'
  FROM demo_retorno CROSS JOIN (VALUES (1, 8921, 'C', 'NF ' || (SELECT nota_saida FROM velmo_mat.nota_saida n, demo_retorno r
                                                                  WHERE n.sequencial_nota_saida = r.nota), 540.00, 16.20),
                                       (2, 8922, 'D', 'DEV 8921', 120.00, 3.60)) AS k (n, especie, operacao, documento, base, valor);

INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento, data, usuario, usuario_criacao,
       observacao, data_criacao)
SELECT 7401, 30, 'Devolução parcial 8921', velmo.sysdate(), 'DEMO', 'DEMO', 'Abatimento da devolução parcial re-faturada no pedido 8921.',
       velmo.sysdate()
  FROM demo_retorno;
