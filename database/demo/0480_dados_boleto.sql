-- Slip data of the demo: the collection wallet, banks 237 (numbering by bank) and 341 (by
-- account) with their agencies and default accounts, and the open receivable titles of a
-- note issued outside the loads, so the notes of the demo loads keep the titles their billing
-- gives them.

INSERT INTO velmo_fin.carteira (codigo_carteira, descricao, carteira_impressao, especie_boleto, dias_protesto, tipo_cobranca)
VALUES ('09', 'Cobrança simples', '09', 'DM', 5, 0), ('109', 'Cobrança Itaú', '109', 'DM', 3, 0)
ON CONFLICT (codigo_carteira) DO NOTHING;

UPDATE velmo_fin.especie_cobranca
   SET codigo_carteira = COALESCE(codigo_carteira, '09'), multa = COALESCE(multa, 2),
       percentual_mora_diaria = COALESCE(percentual_mora_diaria, 0.033)
 WHERE id_especie_cobranca = 1;

INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, nome, codigo_empresa, numero_boleto,
       nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg, codigo_cedente, digito_cedente,
       endereco, numero, bairro, cep, utiliza_observacao_boleto, observacao_boleto, gerar_obs_padrao_variaveis)
VALUES (4701, '45120', '7', 'Cobrança Bradesco', 1, 0, 1, 99999, 1, 100, '1234567', '0',
        'Rodovia BR-277', 'km 590', 'Distrito Industrial', '85812-000', 0, NULL, 0),
       (4702, '12345', '6', 'Cobrança Itaú', 1, 1200, 1, 1250, 1, 100, '54321', '8',
        'Rodovia BR-277', 'km 590', 'Distrito Industrial', '85812-000', 1,
        'Após o vencimento cobrar multa de <valor multa>. <dias protesto>. Referente à NF <numero nota>.', 1);

INSERT INTO velmo_fin.banco (codigo_banco, nome, nome_reduzido, ativo) VALUES
  (237, 'Banco Bradesco S.A.', 'Bradesco', '1'), (341, 'Itaú Unibanco S.A.', 'Itaú', '1')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco
   SET sequencial_conta_corrente = COALESCE(sequencial_conta_corrente, CASE codigo_banco WHEN 237 THEN 4701 ELSE 4702 END),
       tipo_numeracao_boleto = COALESCE(tipo_numeracao_boleto, CASE codigo_banco WHEN 237 THEN 'B' ELSE 'C' END),
       numero_boleto = COALESCE(numero_boleto, 0), codigo_empresa_banco = COALESCE(codigo_empresa_banco, '7654321'),
       digito_empresa_banco = COALESCE(digito_empresa_banco, '9'), numero_documento_boleto = COALESCE(numero_documento_boleto, 'T'),
       local_pagamento = COALESCE(local_pagamento, 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO'),
       observacao_boleto = COALESCE(observacao_boleto, 'Não receber após 30 dias do vencimento. <dias protesto>.')
 WHERE codigo_banco IN (237, 341);

INSERT INTO velmo_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome, digito) VALUES
  (4701, 237, '1234', 'Cascavel Centro', '5'), (4702, 341, '0057', 'Cascavel', '1');
UPDATE velmo_fin.conta_corrente SET sequencial_agencia = sequencial_conta_corrente
 WHERE sequencial_conta_corrente IN (4701, 4702);

INSERT INTO velmo_fin.parametros (codigo_empresa, imprime_boleto_laser, desconto_abatimento_boleto)
VALUES (1, 1, 1) ON CONFLICT (codigo_empresa) DO NOTHING;

CREATE TEMP TABLE demo_dia_boleto ON COMMIT DROP AS
  SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) hoje;

-- A note issued outside the loads (no order) to the first customer, with two titles at each bank;
-- its number is below those of the loads, so the next note numbers stay as they were.
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, especie, serie,
       data_saida, data_emissao, valor_total, situacao)
SELECT 4711, 901, 1, 1, 'NF', '1', hoje - interval '2 days', hoje - interval '2 days', 4800, 'I' FROM demo_dia_boleto;

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente,
       codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria,
       desconto, data_desconto, origem)
SELECT 4700 + p.parcela, '901-' || p.parcela, p.parcela, 1, 1, CASE WHEN p.parcela <= 2 THEN 237 ELSE 341 END, 1,
       d.hoje - interval '2 days', d.hoje + p.parcela * interval '28 days', d.hoje + p.parcela * interval '28 days', 1200, 2,
       0.40, CASE WHEN p.parcela = 1 THEN 3 END, CASE WHEN p.parcela = 1 THEN d.hoje + interval '20 days' END, 'F'
  FROM demo_dia_boleto d CROSS JOIN (VALUES (1), (2), (3), (4)) p(parcela);

INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT 4700 + p.parcela, 4711 FROM (VALUES (1), (2), (3), (4)) p(parcela);
