-- The carriers of the demo's loads 9331 (company 3) and 9681 (company 2) want their loads' note
-- data by e-mail, with a text that uses every field the letter can carry; their party has an
-- address, so a send of either load queues the carrier's e-mail.
INSERT INTO velmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (1950, 'E-mail da transportadora', 'faturamento@frigorifico.com.br') ON CONFLICT DO NOTHING;
INSERT INTO velmo.auto_texto (id_auto_texto, descricao, assunto, mensagem, id_processo_notificacao)
VALUES (1950, 'Notas do romaneio para a transportadora', 'Romaneio <SEQUENCIAL_ROMANEIO> - placa <PLACA_VEICULO>',
        'Prezada <Razao_Social_Transportadora>,' || chr(13) || chr(10) ||
        'seguem as notas do romaneio <sequencial_romaneio> (veículo <placa_veiculo>) emitidas por <RAZAO_SOCIAL_EMPRESA>:' ||
        chr(13) || chr(10) || chr(13) || chr(10) || '<lista_dados_notas>', 1950) ON CONFLICT DO NOTHING;
UPDATE velmo_ven.transportadora SET enviar_email_transportadora = 1, id_auto_texto = 1950
 WHERE sequencial_transportadora IN (SELECT ns.sequencial_transportadora FROM velmo_mat.nota_saida ns WHERE ns.sequencial_romaneio IN (9331, 9681));
INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('velmo_ven.sq_entidade_email'), t.id_entidade, 'FA', 'logistica.' || CAST(t.sequencial_transportadora AS varchar) || '@transportes.com.br'
  FROM velmo_ven.transportadora t
 WHERE t.id_auto_texto = 1950 AND t.id_entidade IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM velmo_ven.entidade_email e WHERE e.id_entidade = t.id_entidade);
