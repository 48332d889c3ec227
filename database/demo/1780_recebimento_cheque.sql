-- Demo data of settling titles by pre-dated cheques: the cheque type receives into the Bradesco
-- account, cheques are of species "CH", and the station CAIXA-CHEQUE has a cheque reader that
-- types the magnetic line into the bar-code field.
UPDATE velmo_fin.tipo_baixa SET sequencial_conta_corrente = 4701, permite_alterar_conta = 1 WHERE codigo_tipo_baixa = 4;
INSERT INTO velmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (9604, 'CH', 'Cheque')
  ON CONFLICT DO NOTHING;
UPDATE velmo_fin.parametros SET sequencial_especie_cheque = 9604 WHERE codigo_empresa = 1 AND sequencial_especie_cheque IS NULL;
INSERT INTO velmo_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor)
VALUES (1, 'CAIXA-CHEQUE', 'L')
ON CONFLICT (codigo_empresa, estacao) DO UPDATE SET tipo_leitor = EXCLUDED.tipo_leitor;
