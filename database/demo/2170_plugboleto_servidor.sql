-- The document-server panel's online slips: company 2 ("M") gets a second slip account, this one
-- registered at the online slip service, and the first note of its load 9681 a title on it whose
-- bank number is still to be taken ("."), so a send of the load numbers it and registers its slip.
INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, nome, codigo_empresa, numero_boleto,
       nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg, codigo_cedente, digito_cedente,
       endereco, numero, bairro, cep, utiliza_observacao_boleto, observacao_boleto, gerar_obs_padrao_variaveis,
       id_conta_plugboleto, tipo_remessa)
SELECT 4712, '68120', '4', 'Cobrança Online M', 2, 0, 1, 99999, 1, 100, '2468135', '0',
       'Rodovia BR-277', 'km 590', 'Distrito Industrial', '85812-000', 1,
       'Boleto registrado no serviço de boletos online. Referente à NF <numero nota>.', 1, 'PB-DEMO-M-2', 'PG'
 WHERE EXISTS (SELECT 1 FROM velmo_fis.empresa WHERE codigo_empresa = 2)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente,
       codigo_banco, sequencial_conta_corrente, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
       valor, numero_titulo_banco, origem)
SELECT 96811, ns.nota_saida || '-1', 1, 2, ns.codigo_cliente, 237, 4712, 1, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '28 days',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '28 days', 1850, '.', 'F'
  FROM velmo_mat.nota_saida ns
 WHERE ns.sequencial_nota_saida = 9681 AND EXISTS (SELECT 1 FROM velmo_fin.conta_corrente WHERE sequencial_conta_corrente = 4712)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT 96811, 9681 WHERE EXISTS (SELECT 1 FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 96811)
   AND NOT EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 96811);
