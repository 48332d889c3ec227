-- Ostravel's return form: return 32810 takes back three items of the Ostravel demo note 3280 (addressed
-- to its rural property) and refers to the Palvint demo note 2801 too; the first item came back in
-- two lots whose stock movements carry the return's number, and its product has an observation. The
-- return is printed already under entry number 5230 of company 4, below its numbering, so it reprints
-- with its number and nothing moves.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada,
       codigo_cliente, situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto,
       peso_liquido, tipo_frete, sequencial_transportadora, placa_veiculo)
SELECT 32810, 4, 5230, TIMESTAMP '2026-12-17 00:00:00', TIMESTAMP '2026-12-17 00:00:00', n.codigo_cliente, 'D', 113.40,
       113.40, 0, 0, 'CAIXA', 32.5, 31.5, 'C', n.sequencial_transportadora, 'ABC1D23'
  FROM velmo_mat.nota_saida n WHERE n.sequencial_nota_saida = 3280;

INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, quantidade_devolvida,
       especie_volumes, peso_bruto, peso_liquido, situacao, numero_nota_entrada, observacao)
SELECT 32810, 32810, n.codigo_cliente, 3, 'CAIXA', 32.5, 31.5, 'I', 5230, 'Devolução de embalagens avariadas no transporte.'
  FROM velmo_mat.nota_saida n WHERE n.sequencial_nota_saida = 3280;

INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, sequencial_nota_saida,
       sequencial_produto, codigo_unidade_medida, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT 3281000 + i.r, 32810, 3280, i.sequencial_produto, i.codigo_unidade_medida, 1, 10.5, 37.80
  FROM (SELECT s.sequencial_produto, s.codigo_unidade_medida, row_number() OVER (ORDER BY s.id_item_saida_produto) AS r
          FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 3280) i
 WHERE i.r <= 3;
INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT nextval('velmo_ven.sq_devolucao_cliente_nota'), 32810, 2801
 WHERE NOT EXISTS (SELECT 1 FROM velmo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 32810 AND sequencial_nota_saida = 2801);

INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa, quantidade,
       documento)
SELECT 32810 + k, i.sequencial_produto, 4, 1, '5230'
  FROM velmo_ven.devolucao_cliente_item i CROSS JOIN generate_series(1, 2) k WHERE i.id_devolucao_cliente_item = 3281001;
INSERT INTO velmo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item, numero_lote,
       sequencial_conta_corrente)
VALUES (32810001, 3281001, 'LT2612A', 32811), (32810002, 3281001, 'LT2612B', 32812);
UPDATE velmo_ven.produto p SET observacao = 'Manter refrigerado.'
  FROM velmo_ven.devolucao_cliente_item i WHERE i.id_devolucao_cliente_item = 3281001 AND p.sequencial_produto = i.sequencial_produto;
