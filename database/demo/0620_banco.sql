-- The bank register of the demo: web addresses, the supplier-payment remittance and cheque
-- positions of Bradesco (237), the financial products, the bank-history codes and the
-- statement texts Bradesco's statements are booked by.
UPDATE velmo_fin.banco
   SET home_page = CASE codigo_banco WHEN 1 THEN 'www.bb.com.br' WHEN 237 THEN 'www.bradesco.com.br'
                                     ELSE 'www.itau.com.br' END,
       leiaute_pagfor = 'CNAB 240', numero_inicial_remessa_pagfor = 1, ano_quantidade_casas = 4,
       descricao_vencimento = 'BOM PARA ', banco_correspondente = 0,
       codigo_ispb = CASE codigo_banco WHEN 1 THEN '00000000' WHEN 237 THEN '60746948' ELSE '60701190' END
 WHERE codigo_banco IN (1, 237, 341);

UPDATE velmo_fin.banco
   SET remessa_pagamento_eletronico = 'c:\pagfor\remessa', retorno_pagamento_eletronico = 'c:\pagfor\retorno',
       versao_leiaute_arquivo_pagfor = '089', densidade_gravacao_pagfor = '01600',
       quantidade_linhas = 22, largura = 80, impressao_oitavos = 0, quantidade_cheques = 1, digito_impressora_cheque = 0,
       linha_valor = 2, coluna_valor = 60, linha_extenso1 = 5, coluna_extenso1 = 12, linha_extenso2 = 7, coluna_extenso2 = 2,
       linha_nominal = 9, coluna_nominal = 4, linha_data = 11, coluna_data = 38, linha_ano = 11, coluna_ano = 70,
       linha_vencimento = 14, coluna_vencimento = 4
 WHERE codigo_banco = 237;

INSERT INTO velmo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
  (1, 'COBRANÇA REGISTRADA'), (2, 'PAGAMENTO A FORNECEDORES'), (3, 'CONTA GARANTIDA'), (4, 'APLICAÇÃO CDB'),
  (5, 'CHEQUE ESPECIAL')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco)
SELECT nextval('velmo_fin.sq_banco_produto_financeiro'), p, 237 FROM (VALUES (1), (2)) v(p);

INSERT INTO velmo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  (1, 'CRÉDITO', 'C'), (2, 'DÉBITO', 'D')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES
  (101, 'DEPÓSITO EM CONTA', 1), (102, 'LIQUIDAÇÃO DE COBRANÇA', 1), (103, 'TED RECEBIDA', 1),
  (201, 'TARIFA BANCÁRIA', 2), (202, 'PAGAMENTO A FORNECEDOR', 2), (203, 'CHEQUE COMPENSADO', 2)
ON CONFLICT DO NOTHING;

INSERT INTO velmo_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente,
       codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato, forma_busca_hist_bancario)
SELECT nextval('velmo_fin.sq_histor_conciliacao_extrato'), 237, t, c, d, a, f
  FROM (VALUES ('DEP DINHEIRO', 101, NULL, 1, 0), ('LIQUIDACAO COBRANCA', 102, NULL, 1, 1), ('TED', 103, 202, 1, 1),
               ('TARIFA', NULL, 201, 0, 1), ('CHEQUE', NULL, 203, 1, 0)) v(t, c, d, a, f);

