-- A return bulletin to bill again: Churrascaria Gaúcha do Sul's order 24900, billed and shipped
-- five days ago (picanha weighed and shipped by hand, ribs in boxes loaded by the reader), sent
-- back part of both, one line for the customer and one for whoever re-bills it.
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega,
       despesa_adicional, data_emissao, data_entrega, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento)
SELECT 4900, 24900, 1, c.codigo_cliente, 1, 1, 1, c.sequencial_regiao_venda, 'F', 1, 1, 0, 0,
       date_trunc('day', velmo.sysdate()) - interval '5 days' + interval '9 hours',
       date_trunc('day', velmo.sysdate()) - interval '4 days', 0, 4521, 2
  FROM velmo_fin.cliente c WHERE c.codigo_cliente = 4
   AND EXISTS (SELECT 1 FROM velmo_ven.tabela_preco WHERE sequencial_tabela_preco = 4521);
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade,
       quantidade_original, valor_unitario, valor_unitario_tabela, modo_embarque, expedido, quantidade_expedido, quantidade_peso)
SELECT 490000 + k, 4900, p, t, q, q, v, v, m, 1, CASE WHEN t = 'U' THEN q ELSE 0 END, w
  FROM (VALUES (1, 2, 'P', 24.5, 35.00, 'B', 24.5), (2, 7, 'U', 6, 47.50, 'L', 61.2)) x(k, p, t, q, v, m, w)
 WHERE EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 4900);

INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa, operacao,
       tipo_refaturamento, refaturamento, pendente_refaturamento)
SELECT 4900, 4900, 1, 'DEV', 'T', 1, 1 WHERE EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 4900);
INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto, sequencial_item_pedido,
       codigo_motivo_devolucao_venda, quantidade, peso, valor_unitario, codigo_unidade_medida, cliente_destino_refaturamento)
SELECT 4900, x.p, x.i, m.codigo_motivo_devolucao_venda, x.q, x.w, x.v, x.u, x.c
  FROM (VALUES (2, 490001, 'Temperatura fora do padrão', 3, 8.5, 35.00, 'KG', 4),
               (7, 490002, 'Produto avariado no transporte', 2, 20.4, 47.50, 'UN', NULL)) x(p, i, motivo, q, w, v, u, c)
  JOIN velmo_ven.motivo_devolucao_venda m ON m.descricao = x.motivo
 WHERE EXISTS (SELECT 1 FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 4900);
