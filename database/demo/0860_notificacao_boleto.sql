-- The slip notices of the demo company: the finance addresses of the customers, the e-mail text
-- of the slips with its notification process and sender, and the demo clerk's document mode.
INSERT INTO velmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (1, 'Envio de boletos', 'cobranca@frigorificodemo.com.br') ON CONFLICT DO NOTHING;

INSERT INTO velmo.auto_texto (id_auto_texto, descricao, assunto, mensagem, id_processo_notificacao)
VALUES (1, 'Boleto por e-mail', 'Boleto da NF <TITULO_NUMERO_NOTA> - <EMPRESA_RAZAO_SOCIAL>',
        'Prezado cliente <CLIENTE_RAZAO_SOCIAL>,' || chr(10) ||
        'segue o boleto (<LISTA_ANEXO>) da nota fiscal <TITULO_NUMERO_NOTA>, com vencimento em <TITULO_DATA_VENCIMENTO>.'
        || chr(10) || 'Atenciosamente,' || chr(10) || '<EMPRESA_RAZAO_SOCIAL> - CNPJ <EMPRESA_CNPJ>', 1)
ON CONFLICT DO NOTHING;

UPDATE velmo_fin.parametros SET id_auto_texto = 1 WHERE codigo_empresa = 1 AND id_auto_texto IS NULL;

INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('velmo_ven.sq_entidade_email'), e.id_entidade, 'FI', 'financeiro' || e.id_entidade || '@clientes-demo.com.br'
  FROM velmo_ven.entidade e
 WHERE e.id_entidade BETWEEN 1 AND 8
   AND NOT EXISTS (SELECT 1 FROM velmo_ven.entidade_email x WHERE x.id_entidade = e.id_entidade AND x.tipo_mail = 'FI');

UPDATE velmo_rh.funcionario SET modo_emissao_documento_edoc = 'V' WHERE username = 'VELMO_LOGIN';
