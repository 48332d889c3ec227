-- The demo's supplier slip layouts (Bradesco's default one for its own slips, a second one for
-- utility bills, Itaú's), the collection instructions finance gives on titles, one of them
-- reserved to a user, and two instructions on the demo's first slip title.
INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (nextval('velmo_fin.sq_tipo_codbar'), 237, 'BOLETO BRADESCO', 1),
  (nextval('velmo_fin.sq_tipo_codbar'), 237, 'CONTAS DE CONSUMO', 0),
  (nextval('velmo_fin.sq_tipo_codbar'), 341, 'BOLETO ITAÚ', 1);

INSERT INTO velmo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo,
       posicao, tamanho, tipo)
SELECT nextval('velmo_fin.sq_config_boleto'), t.id_tipo_codbar, t.codigo_banco, p.ordem, p.descricao, p.campo, p.posicao,
       p.tamanho, p.tipo
  FROM velmo_fin.tipo_codbar t
  JOIN (VALUES (1, 'Banco', 'CODIGO_BANCO', 1, 3, 0), (2, 'Moeda', 'MOEDA', 4, 1, 0),
               (3, 'Dígito Verificador', 'DIGITO_CODIGO_BARRA', 5, 1, 0), (4, 'Fator Vencimento', 'FATOR_VENCIMENTO', 6, 4, 0),
               (5, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0), (6, 'Carteira', 'CARTEIRA', 24, 2, 0),
               (7, 'Nosso Número', 'NOSSO_NUMERO', 26, 11, 0), (1, 'Banco', 'CODIGO_BANCO', 1, 3, 1),
               (2, 'Fator Vencimento', 'FATOR_VENCIMENTO', 34, 4, 1), (3, 'Valor', 'VALOR_DOCUMENTO', 38, 10, 1))
       p(ordem, descricao, campo, posicao, tamanho, tipo) ON true
 WHERE t.descricao IN ('BOLETO BRADESCO', 'BOLETO ITAÚ');

INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, complemento, tipo_complemento, visivel_titulo_receber)
VALUES (6, 'PROTESTAR NA DATA', 1, 'D', 1), (9, 'CONCEDER DESCONTO', 1, 'C', 1), (10, 'NÃO PROTESTAR', 1, 'V', 1),
       (11, 'PEDIDO DE BAIXA', 0, NULL, 1), (12, 'SUSTAR PROTESTO E BAIXAR', 0, NULL, 1), (13, 'ALTERAÇÃO INTERNA DO BANCO', 0, NULL, 0)
ON CONFLICT (codigo_instrucao) DO NOTHING;
INSERT INTO velmo_fin.instrucao_cobranca_usuario (codigo_instrucao, usuario) VALUES (12, 'GERENTE_FINANCEIRO')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento, data, usuario, observacao,
       data_criacao)
SELECT 4701, i.codigo, i.complemento, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'FINANCEIRO', i.observacao,
       velmo.sysdate()
  FROM (VALUES (10, '.', 'Cliente pediu prazo até o fim do mês.'), (9, '3,00', NULL)) i(codigo, complemento, observacao);
