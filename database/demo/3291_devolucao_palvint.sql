-- A customer return of 19 rows for the paged forms after the print dialog: return 32911 takes
-- back goods of the first printed note of company 1, its products in turn. Palvint and CP print it
-- on two sheets (14 rows, the carried-forward total, then 5 rows under the brought-forward line),
-- Mirvosa on two (17 and 2) with the return's own observation on the last. The entry note is
-- company 4's; the forms are not controlled in the demo, so nothing is numbered.
CREATE TEMP TABLE demo_dev_palvint ON COMMIT DROP AS
  SELECT n.sequencial_nota_saida, n.codigo_cliente, n.sequencial_transportadora
    FROM velmo_mat.nota_saida n
   WHERE n.sequencial_nota_saida = (SELECT min(x.sequencial_nota_saida) FROM velmo_mat.nota_saida x
                                     WHERE x.codigo_empresa = 1 AND x.situacao = 'I'
                                       AND EXISTS (SELECT 1 FROM velmo_ven.item_saida_produto i
                                                    WHERE i.sequencial_nota_saida = x.sequencial_nota_saida));

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada,
       codigo_cliente, situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto,
       peso_liquido, tipo_frete, sequencial_transportadora, observacoes, placa_veiculo)
SELECT 32911, 4, 5291, TIMESTAMP '2026-12-16 00:00:00', TIMESTAMP '2026-12-16 00:00:00', d.codigo_cliente, 'D', 982.80,
       982.80, 0, 0, 'CAIXA', 280.5, 273, 'C', d.sequencial_transportadora,
       'Devolução de mercadoria fora da temperatura de recebimento, conferida na portaria pelo motorista e pelo '
       || 'encarregado do recebimento, com registro fotográfico das caixas e do termômetro do baú refrigerado.',
       'ABC1D23'
  FROM demo_dev_palvint d;

INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
VALUES (3291101, 32911, 1, 1, 1202, 982.80, 12, 117.94), (3291102, 32911, 2, 1, 1202, 0, 0, 0);

INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, quantidade_devolvida,
       especie_volumes, peso_bruto, peso_liquido)
SELECT 32911, 32911, d.codigo_cliente, 19, 'CAIXA', 280.5, 273 FROM demo_dev_palvint d;

-- 19 rows, the note's products in turn.
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, sequencial_nota_saida,
       sequencial_produto, codigo_unidade_medida, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT 3291100 + g, 32911, d.sequencial_nota_saida, i.sequencial_produto, i.codigo_unidade_medida, 1, 10.5, 3.6
  FROM demo_dev_palvint d
 CROSS JOIN generate_series(1, 19) g
  JOIN LATERAL (SELECT s.sequencial_produto, s.codigo_unidade_medida,
                       row_number() OVER (ORDER BY s.id_item_saida_produto) AS r, count(*) OVER () AS n
                  FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = d.sequencial_nota_saida) i
    ON i.r = (g - 1) % i.n + 1;

UPDATE velmo_ven.devolucao_cliente
   SET observacao = 'Devolução parcial por divergência de temperatura no recebimento; caixas conferidas e '
                    || 'recolhidas à câmara de devolução para inspeção do serviço de inspeção.'
 WHERE id_devolucao_cliente = 32911;
