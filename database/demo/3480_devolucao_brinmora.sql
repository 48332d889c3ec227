-- Two customer returns of the goods of company 1's note 1119 for the forms that print each item under
-- the reverse CFOP of its tax group: return 34801 of 12 rows for Brinmora (two sheets of eleven
-- rows, the carried total between them) and return 34802 of 16 rows for Caltrevo (two pages of
-- fifteen). Their entry notes are company 4's; nothing is numbered.
UPDATE velmo_mat.natureza_operacao SET codigo_natureza_reversa = 1202 WHERE codigo_natureza_operacao = 5101 AND tipo_natureza = 'S';
UPDATE velmo_mat.natureza_operacao SET codigo_natureza_reversa = 2202 WHERE codigo_natureza_operacao = 6101 AND tipo_natureza = 'S';

CREATE TEMP TABLE demo_dev_brinmora ON COMMIT DROP AS
  SELECT n.sequencial_nota_saida, n.codigo_cliente, n.sequencial_transportadora, r.id, r.numero, r.linhas
    FROM velmo_mat.nota_saida n
   CROSS JOIN (VALUES (34801, 5481, 12), (34802, 5482, 16)) r(id, numero, linhas)
   WHERE n.sequencial_nota_saida = 1119;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada,
       codigo_cliente, situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto,
       peso_liquido, tipo_frete, sequencial_transportadora, placa_veiculo)
SELECT d.id, 4, d.numero, TIMESTAMP '2026-12-17 00:00:00', TIMESTAMP '2026-12-17 00:00:00', d.codigo_cliente, 'D',
       d.linhas * 37.80, d.linhas * 37.80, 0, 0, 'CAIXA', d.linhas * 10.8, d.linhas * 10.5, 'C', d.sequencial_transportadora,
       'ABC1D23'
  FROM demo_dev_brinmora d;

INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT d.id * 10 + t, d.id, t, 1, 1202, CASE WHEN t = 1 THEN d.linhas * 37.80 ELSE 0 END, CASE WHEN t = 1 THEN 12 ELSE 0 END,
       CASE WHEN t = 1 THEN round(d.linhas * 37.80 * 0.12, 2) ELSE 0 END
  FROM demo_dev_brinmora d CROSS JOIN generate_series(1, 2) t;

INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, quantidade_devolvida,
       especie_volumes, peso_bruto, peso_liquido)
SELECT d.id, d.id, d.codigo_cliente, d.linhas, 'CAIXA', d.linhas * 10.8, d.linhas * 10.5 FROM demo_dev_brinmora d;

-- The note's products in turn, two boxes of 10.5 kg each at 3.60 a kilo.
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, sequencial_nota_saida,
       sequencial_produto, codigo_unidade_medida, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT d.id * 100 + g, d.id, d.sequencial_nota_saida, i.sequencial_produto, i.codigo_unidade_medida, 2, 10.5, 3.6
  FROM demo_dev_brinmora d
 CROSS JOIN LATERAL generate_series(1, d.linhas) g
  JOIN LATERAL (SELECT s.sequencial_produto, s.codigo_unidade_medida,
                       row_number() OVER (ORDER BY s.id_item_saida_produto) AS r, count(*) OVER () AS n
                  FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = d.sequencial_nota_saida) i
    ON i.r = (g - 1) % i.n + 1;
