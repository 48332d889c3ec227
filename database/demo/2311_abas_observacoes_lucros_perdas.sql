-- The demo works as a cooperative that controls exchange gains and losses: the title detail shows
-- its "Observações" and "Lucros e Perdas" tabs; the euro title 9636 has two observation rows and
-- an exchange loss in reais.
UPDATE velmo.config_velmo SET codigo_cooperativa = 7, controla_lucro_perda = 1;
UPDATE velmo_fin.titulo_receber
   SET data_lucro_perda = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days',
       codigo_indice_lucro_perda = 1,
       valor_lucro_perda = -37.50
 WHERE sequencial_titulo_receber = 9636;
INSERT INTO velmo_fin.titulo_receber_observacao (sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4)
VALUES (9636, '10', '118377', '1', 1900.00), (9636, '25', '118402', '1', 1900.00);

-- The settlement of a goods return reads the parameters of company 0: as company 1's, with every
-- line's account and amount open to change.
CREATE TEMP TABLE parametros_devolucao ON COMMIT DROP AS SELECT * FROM velmo_fin.parametros WHERE codigo_empresa = 1;
UPDATE parametros_devolucao
   SET codigo_empresa = 0,
       rec_acrescimo1_permite_conta = 1, rec_acrescimo2_permite_conta = 1, rec_desconto1_permite_conta = 1,
       rec_desconto2_permite_conta = 1, rec_acrescimo1_permite_valor = 1, rec_acrescimo2_permite_valor = 1,
       rec_desconto1_permite_valor = 1, rec_desconto2_permite_valor = 1;
INSERT INTO velmo_fin.parametros SELECT * FROM parametros_devolucao ON CONFLICT (codigo_empresa) DO NOTHING;
DROP TABLE parametros_devolucao;
