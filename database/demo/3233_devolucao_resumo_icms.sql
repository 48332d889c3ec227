-- The ICMS breakdown the numbered return forms (Nurvesta Norte, Weskal) print: three lines of
-- taxation 3 on the entry note of return 28201, and the return's own observation, of two lines
-- on those forms. The forms are not controlled in the demo, so the returns print their entry
-- notes' own numbers.
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, observacoes)
VALUES (3233101, 28201, 1, 3, 1202, 120.00, 12, 14.40, 'Base reduzida conforme regulamento'),
       (3233102, 28201, 1, 3, 2202, 45.00, 7, 3.15, 'Operação interestadual'),
       (3233103, 28201, 1, 3, 1411, 24.00, 18, 4.32, NULL);

UPDATE velmo_ven.devolucao_cliente
   SET observacao = 'Mercadoria devolvida pelo cliente por avaria na embalagem durante o transporte refrigerado; '
                    || 'as caixas foram conferidas na portaria e recolhidas ao estoque de devolução para inspeção.'
 WHERE id_devolucao_cliente = 28201;
