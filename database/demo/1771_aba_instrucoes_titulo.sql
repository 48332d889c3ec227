-- Demo data of the title detail's instructions tab: title 17703 of the second returned order also holds
-- an instruction sent in a remittance, one answered by a bank return, one approved, and two that
-- update the title (deleted newest first); the demo's user may delete instructions.
INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, complemento, tipo_complemento, visivel_titulo_receber,
       atualiza_titulo, necessita_aprovacao)
VALUES (1775, 'PRORROGAR VENCIMENTO (ATUALIZA TÍTULO)', 1, 'D', 1, 1, 0),
       (1776, 'CONCEDER DESCONTO (APROVAÇÃO)', 1, 'N', 1, 0, 1)
ON CONFLICT (codigo_instrucao) DO NOTHING;
INSERT INTO velmo_fin.remessa (sequencial_remessa, numero_remessa, data_remessa)
VALUES (1771, 1771, velmo.sysdate() - interval '4 days') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.retorno (sequencial_retorno, data_retorno)
VALUES (1771, velmo.sysdate() - interval '3 days') ON CONFLICT DO NOTHING;

INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento, data, data_criacao, observacao,
       usuario_criacao, sequencial_remessa, sequencial_retorno, situacao_aprovacao)
SELECT 17703, x.codigo, x.complemento, velmo.sysdate() - x.dias * interval '1 day', velmo.sysdate() - x.dias * interval '1 day',
       x.observacao, 'VELMO_LOGIN', x.remessa, x.retorno, x.aprovacao
  FROM (VALUES (1713, 'ENVIADA AO BANCO', 4.5, 'Aviso ao banco, enviado na remessa 1771', 1771, NULL, NULL),
               (1714, '.', 3.5, 'Respondida pelo retorno do banco', NULL, 1771, NULL),
               (1776, '25,00', 3.0, 'Desconto aprovado pela gerência', NULL, NULL, 'A'),
               (1775, to_char(velmo.sysdate() + interval '35 days', 'DD/MM/YYYY'), 2.0, 'Primeira prorrogação', NULL, NULL, NULL),
               (1775, to_char(velmo.sysdate() + interval '50 days', 'DD/MM/YYYY'), 1.0, 'Segunda prorrogação', NULL, NULL, NULL))
       x (codigo, complemento, dias, observacao, remessa, retorno, aprovacao);

UPDATE velmo_rh.funcionario SET permite_excluir_instrucoes = 1 WHERE upper(username) = 'VELMO_LOGIN';
