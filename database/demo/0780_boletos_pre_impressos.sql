-- Pre-printed slips in the demo: banks 1 and 237 print through their forms' routines, and the
-- note of load 10 (company 2, which prints on pre-printed forms) carries two open titles at
-- Bradesco and one at Banco do Brasil; an earlier printed slip proposes the next first number.
INSERT INTO velmo_fin.banco (codigo_banco, nome, nome_reduzido, ativo) VALUES (1, 'Banco do Brasil S.A.', 'Brasil', '1')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET procedure_imprime_boleto = COALESCE(procedure_imprime_boleto,
       CASE codigo_banco WHEN 1 THEN 'ex_imprime_boletos_nota_saida_banco_do_brasil'
                         ELSE 'ex_imprime_boletos_nota_saida_bradesco' END)
 WHERE codigo_banco IN (1, 237);

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente,
       codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, mora_diaria,
       desconto, data_desconto, origem, situacao, numero_titulo_banco)
SELECT 4780 + k.parcela, n.nota_saida || '-' || k.parcela, k.parcela, n.codigo_empresa, n.codigo_cliente, k.banco,
       p.id_especie_cobranca, n.data_emissao, n.data_emissao + k.parcela * interval '28 days',
       n.data_emissao + k.parcela * interval '28 days', round(n.valor_total / 3, 2), 0.35,
       CASE WHEN k.parcela = 1 THEN 2 END, CASE WHEN k.parcela = 1 THEN n.data_emissao + interval '20 days' END, 'F',
       k.situacao, k.numero
  FROM velmo_mat.nota_saida n
  JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
 CROSS JOIN (VALUES (1, 237, 'G', NULL), (2, 237, 'G', NULL), (3, 1, 'I', '00000004120')) k (parcela, banco, situacao, numero)
 WHERE n.sequencial_romaneio = 10;

INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT t.sequencial_titulo_receber, n.sequencial_nota_saida, n.sequencial_pedido
  FROM velmo_fin.titulo_receber t
  JOIN velmo_mat.nota_saida n ON n.sequencial_romaneio = 10
 WHERE t.sequencial_titulo_receber BETWEEN 4781 AND 4783;
