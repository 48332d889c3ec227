-- Items of order 24521 may carry a price table of their own: a second table of the plant for
-- Ricardo Menezes, by condition, accepting the order's; billing units of the first products;
-- and the commission entries of the order with a reversal.
UPDATE velmo.config_velmo SET multi_tabela_app_pedido = 1;
UPDATE velmo_ven.parametros SET habilita_criterio_faturamento = 1 WHERE codigo_empresa = 1;
INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES
  (4660, 4660, 'Tabela Foz do Iguaçu - Promoção', 1, 'CA');
INSERT INTO velmo_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento)
SELECT 4660, sequencial_condicao_pagamento FROM velmo_ven.condicao_pagamento WHERE sequencial_condicao_pagamento = 2;
INSERT INTO velmo_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco)
SELECT r.codigo_representante, t.sequencial_tabela_preco
  FROM velmo_fin.representante r, velmo_ven.tabela_preco t
 WHERE r.codigo_representante = 1 AND t.sequencial_tabela_preco IN (4521, 4660)
   AND NOT EXISTS (SELECT 1 FROM velmo_ven.tabela_preco_representante x
                    WHERE x.codigo_representante = r.codigo_representante AND x.sequencial_tabela_preco = t.sequencial_tabela_preco);
INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)
SELECT 4660, p.sequencial_produto, 28 + p.sequencial_produto * 2.5, 27 + p.sequencial_produto * 2.5
  FROM velmo_ven.produto p WHERE p.sequencial_produto BETWEEN 1 AND 10;
INSERT INTO velmo_mat.unidade_medida (unidade_medida, descricao)
SELECT 'CX', 'CAIXA' WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.unidade_medida WHERE unidade_medida = 'CX');
INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator)
SELECT p.codigo_material, 'CX', 20 FROM velmo_ven.produto p
 WHERE p.codigo_material IS NOT NULL AND p.sequencial_produto BETWEEN 1 AND 3 ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.especie_comissao (id_especie_comissao, nome) VALUES (4660, 'Comissão sobre venda');
INSERT INTO velmo_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, id_especie_comissao, data_criacao, data,
       operacao, documento, valor_base, aliquota_comissao, valor)
SELECT 4660 + k, 4521, 4660, date_trunc('day', velmo.sysdate()) - (3 - k) * interval '1 day', date_trunc('day', velmo.sysdate()),
       CASE WHEN k = 2 THEN 'D' ELSE 'C' END, '24521', CASE WHEN k = 2 THEN 122.5 ELSE 1450.75 END, 2.5,
       CASE WHEN k = 2 THEN 3.06 ELSE 36.27 END
  FROM generate_series(1, 2) k WHERE EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 4521);
