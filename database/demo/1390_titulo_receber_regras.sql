-- The receivable titles' accounts belong to a revenue group and are open to finance, so the
-- title detail stores them; company 1 bills in reais. Title 9902 (2.240,50) reimburses a supplier
-- advance of 3.000,00 of which 300,00 are already paid: it may grow by 459,50 at most.
INSERT INTO velmo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1390, 'Receitas Operacionais', 'R')
ON CONFLICT (codigo_grupo_empenho) DO NOTHING;
UPDATE velmo_ger.empenho SET codigo_grupo_empenho = 1390, ativo = 1, tipo_empenho_financeiro = 1
 WHERE codigo_empenho IN (1101, 1102, 1103);
UPDATE velmo_fis.empresa SET codigo_indice = 1 WHERE codigo_empresa = 1 AND codigo_indice IS NULL;
INSERT INTO velmo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, data_criacao, valor_adiantamento, sequencial_titulo_pagar)
VALUES (1390, date_trunc('day', velmo.sysdate()) - interval '20 days', 3000.00, 139001) ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, data_vencimento, valor, valor_pago)
VALUES (139001, 139001, date_trunc('day', velmo.sysdate()) - interval '10 days', 3000.00, 300.00) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, sequencial_titulo_receber, id_adiantamento_fornecedor, valor)
SELECT 1390, 9902, 1390, 2240.50 WHERE EXISTS (SELECT 1 FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9902)
ON CONFLICT DO NOTHING;
-- New titles take their keys past every demo title.
SELECT setval('velmo_fin.sq_titulo_receber',
              CAST(GREATEST((SELECT max(sequencial_titulo_receber) FROM velmo_fin.titulo_receber),
                            (SELECT last_value FROM velmo_fin.sq_titulo_receber)) AS bigint));
