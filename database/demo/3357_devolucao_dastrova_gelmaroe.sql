-- The return forms paged by a line plan. Return 3501 (Dastrova and Dastrova Novo) takes back 21 rows of
-- Gelmaro's demo note 3210 (two pages) for the rural property its entry note was booked for; it is
-- printed already under form number 2935, below company 1's form numbering, so it reprints with that
-- number and nothing moves. Return 3502 (Gelmaroe) takes back 19 rows of note 3210 and
-- refers to the Ostravel demo note 3280 too: two pages, the volumes of both notes, printed already under
-- its entry note's number 5352.
INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cep, cidade, uf, inscricao_estadual, cgc)
VALUES (3501, 'Fazenda Santa Clara', 'Estrada do Cafezal, km 12', '87503000', 'Umuarama', 'PR', '9076543210', '12345678000195');

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada,
       codigo_cliente, situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto,
       peso_liquido, tipo_frete, sequencial_transportadora, placa_veiculo, id_propriedade_rural)
SELECT 3500 + k, 1, 5350 + k, TIMESTAMP '2026-12-18 00:00:00', TIMESTAMP '2026-12-18 10:24:00', n.codigo_cliente, 'D',
       CASE k WHEN 1 THEN 793.80 ELSE 718.20 END, CASE k WHEN 1 THEN 793.80 ELSE 718.20 END, 0, 0, 'CAIXA', 230.5, 221,
       'C', n.sequencial_transportadora, 'ABC1D23', CASE k WHEN 1 THEN 3501 END
  FROM velmo_mat.nota_saida n CROSS JOIN generate_series(1, 2) k WHERE n.sequencial_nota_saida = 3210;

INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
VALUES (350101, 3501, 1, 1, 1202, 793.80, 12, 95.26), (350201, 3502, 1, 1, 1202, 718.20, 12, 86.18);

INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, especie_volumes,
       peso_bruto, peso_liquido, situacao, numero_nota_entrada, observacao)
SELECT 3500 + k, 3500 + k, n.codigo_cliente, 'CAIXA', 230.5, 221, 'I', CASE k WHEN 1 THEN 2935 ELSE 5352 END,
       'Devolução de caixas com a embalagem violada, recolhidas na entrega e conferidas na portaria.'
  FROM velmo_mat.nota_saida n CROSS JOIN generate_series(1, 2) k WHERE n.sequencial_nota_saida = 3210;

-- The note's products in turn: 21 rows for 3501, 19 for 3502.
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, sequencial_nota_saida,
       sequencial_produto, codigo_unidade_medida, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT (3500 + k) * 1000 + g, 3500 + k, 3210, i.sequencial_produto, i.codigo_unidade_medida, 2, 10.5, 18.90
  FROM generate_series(1, 2) k
 CROSS JOIN generate_series(1, 21) g
  JOIN LATERAL (SELECT s.sequencial_produto, s.codigo_unidade_medida,
                       row_number() OVER (ORDER BY s.id_item_saida_produto) AS r, count(*) OVER () AS n
                  FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 3210) i
    ON i.r = (g - 1) % i.n + 1
 WHERE g <= CASE k WHEN 1 THEN 21 ELSE 19 END;
INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT nextval('velmo_ven.sq_devolucao_cliente_nota'), d.id, d.nota
  FROM (VALUES (3501, 3210), (3502, 3210), (3502, 3280)) d(id, nota)
 WHERE NOT EXISTS (SELECT 1 FROM velmo_ven.devolucao_cliente_nota x
                    WHERE x.id_devolucao_cliente = d.id AND x.sequencial_nota_saida = d.nota);
