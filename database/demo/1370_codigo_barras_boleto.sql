-- Banco do Brasil's own slips as a bar-code type: its bar code and its typed line cut into the
-- payment line's columns (the free field of the typed line comes in three pieces), and a title
-- of the film supplier paid by such a slip, already read, so the slip page shows its fields.
INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
SELECT nextval('velmo_fin.sq_tipo_codbar'), 1, 'BOLETO BANCO DO BRASIL', 1
 WHERE NOT EXISTS (SELECT 1 FROM velmo_fin.tipo_codbar WHERE codigo_banco = 1 AND descricao = 'BOLETO BANCO DO BRASIL');

INSERT INTO velmo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo,
       posicao, tamanho, tipo)
SELECT nextval('velmo_fin.sq_config_boleto'), t.id_tipo_codbar, 1, p.ordem, p.descricao, p.campo, p.posicao, p.tamanho, p.tipo
  FROM velmo_fin.tipo_codbar t
  JOIN (VALUES (1, 'Banco', 'CODIGO_BANCO', 1, 3, 0), (2, 'Moeda', 'MOEDA', 4, 1, 0),
               (3, 'Dígito Verificador', 'DIGITO_CODIGO_BARRA', 5, 1, 0), (4, 'Fator Vencimento', 'FATOR_VENCIMENTO', 6, 4, 0),
               (5, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0), (6, 'Campo Livre', 'CAMPO_LIVRE', 20, 25, 0),
               (1, 'Banco', 'CODIGO_BANCO', 1, 3, 1), (2, 'Moeda', 'MOEDA', 4, 1, 1), (3, 'Campo Livre', 'CAMPO_LIVRE', 5, 5, 1),
               (4, 'Campo Livre', 'CAMPO_LIVRE', 11, 10, 1), (5, 'Campo Livre', 'CAMPO_LIVRE', 22, 10, 1),
               (6, 'Dígito Verificador', 'DIGITO_CODIGO_BARRA', 33, 1, 1), (7, 'Fator Vencimento', 'FATOR_VENCIMENTO', 34, 4, 1),
               (8, 'Valor', 'VALOR_DOCUMENTO', 38, 10, 1))
       p(ordem, descricao, campo, posicao, tamanho, tipo) ON true
 WHERE t.codigo_banco = 1 AND t.descricao = 'BOLETO BANCO DO BRASIL'
   AND NOT EXISTS (SELECT 1 FROM velmo_fin.config_boleto c WHERE c.id_tipo_codbar = t.id_tipo_codbar);

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, parcela, codigo_empresa_local, codigo_fornecedor,
                                    data_emissao, data_vencimento, valor, observacao)
VALUES (99741, 'NF 88230', 1, 1, 99511, date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()) + interval '15 days',
        1234.50, 'Filme stretch, boleto do Banco do Brasil')
ON CONFLICT (id_titulo_pagar) DO NOTHING;

-- The slip 00192975500001234500000001234567890123456717 (typed line
-- 00190000090123456789701234567178297550000123450), read on the Banco do Brasil slip page.
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
       modalidade_pagamento, descricao_modalidade, codigo_indice, finalidade_doc, pagamento_fgts, codigo_banco_fornecedor,
       id_tipo_codbar, codigo_banco, moeda, digito_codigo_barra, fator_vencimento, valor_documento, campo_livre,
       razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor_receita_bruta_acumulada, valor_outras_entidades)
SELECT 99741, 99741, 1234.50, 1, '30', 'Liquidação de Títulos do próprio Banco', 1, '98', 0, 1, t.id_tipo_codbar, 1, '9', '2', 9755,
       1234.50, '0000001234567890123456717', 'Plásticos Vale do Iguaçu Ltda', 'J', '76543210000188', 0, 0
  FROM velmo_fin.tipo_codbar t WHERE t.codigo_banco = 1 AND t.descricao = 'BOLETO BANCO DO BRASIL'
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
