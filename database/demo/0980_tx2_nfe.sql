-- The demo's NF-e in typing written as TX2 text: outgoing note 9451 of load 9451 gets its access
-- key, three items, a duplicate and a referenced note (the authorised 9452); entry note 9454 of
-- the cattle purchase gets its key and an item, and references the producer's note 9455.
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, descricao)
VALUES (980001, '02013000', 'CARNE BOVINA DESOSSADA'), (980002, '01022990', 'BOVINOS VIVOS')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida, codigo_classificacao_fiscal)
VALUES (980001, 98001, 'LAGARTO', 'LAGARTO BOVINO RESFRIADO', 'KG', 980001),
       (980002, 98002, 'PATINHO', 'PATINHO BOVINO RESFRIADO', 'KG', 980001),
       (980003, 98003, 'COXAO MOLE', 'COXAO MOLE BOVINO RESFRIADO', 'KG', 980001);
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao, codigo_classificacao_fiscal)
VALUES ('BOI980001', 'CB', 'BOI GORDO', 980002);

UPDATE velmo_nfe.nota_fiscal n
   SET chave_acesso = k.k43 || velmo_mat.digito_chave_nfe(k.k43), senha_chave = lpad(CAST(n.id_nota_fiscal AS text), 8, '0'),
       natureza_operacao = CASE WHEN n.id_nota_fiscal = 9451 THEN 'VENDA DE PRODUCAO DO ESTABELECIMENTO' ELSE 'COMPRA DE GADO' END
  FROM (SELECT f.id_nota_fiscal,
               '41' || to_char(f.data_emissao, 'YYMM') || '45678912000155' || '55001' || lpad(CAST(f.numero_documento AS text), 9, '0')
               || '1' || lpad(CAST(f.id_nota_fiscal AS text), 8, '0') AS k43
          FROM velmo_nfe.nota_fiscal f WHERE f.id_nota_fiscal IN (9451, 9454)) k
 WHERE n.id_nota_fiscal = k.id_nota_fiscal AND n.chave_acesso IS NULL;
UPDATE velmo_nfe.nota_fiscal SET chaves_referenciadas = (SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9452)
 WHERE id_nota_fiscal = 9451;

INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario,
       valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, modalidade_base_icms, base_icms, aliquota_icms,
       valor_icms, situacao_pis, base_pis, percentual_pis, valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins)
VALUES (980001, 9451, 980001, 20, 248.250, 42.90, 10649.93, 'P', '000', 5101, 3, 10649.93, 12.00, 1277.99,
        '01', 10649.93, 1.65, 175.72, '01', 10649.93, 7.60, 809.39),
       (980002, 9451, 980002, 25, 301.500, 45.90, 13838.85, 'P', '000', 5101, 3, 13838.85, 12.00, 1660.66,
        '01', 13838.85, 1.65, 228.34, '01', 13838.85, 7.60, 1051.75),
       (980003, 9451, 980003, 30, 354.750, 48.90, 17347.28, 'P', '040', 5101, NULL, NULL, NULL, NULL,
        '07', NULL, NULL, NULL, '07', NULL, NULL, NULL);

-- One duplicate, with no customer of its own so the receivables of the demo's customers stay as they were.
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, data_emissao,
       data_vencimento, valor)
SELECT 980001, '30451-1', 1, 3, n.data_emissao, n.data_emissao + interval '30 days', 41836.06
  FROM velmo_nfe.nota_fiscal n WHERE n.id_nota_fiscal = 9451;
INSERT INTO velmo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber, sequencial_nota_saida)
VALUES (980001, 980001, 9451);

INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total, codigo_material, quantidade,
       codigo_natureza_operacao, codigo_unidade_medida, valor_unitario, codigo_situacao_tributaria, situacao_pis, situacao_cofins)
VALUES (980001, 9454, 48250.00, 'BOI980001', 25, 1101, 'CB', 1930.00, '041', '98', '98');

-- The issuer's address, which the NF-e header needs (company 3 had only its postal code).
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (980001, 'Ponta Grossa', 'PR', 4119905)
ON CONFLICT DO NOTHING;
UPDATE velmo_fis.empresa
   SET codigo_cidade = 980001, endereco = COALESCE(endereco, 'RODOVIA BR 376'), numero = COALESCE(numero, 'KM 500'),
       bairro = COALESCE(bairro, 'DISTRITO INDUSTRIAL'), telefone = COALESCE(telefone, '(42) 3220-1000'),
       inscricao_estadual = COALESCE(inscricao_estadual, '9088877766')
 WHERE codigo_empresa = 3 AND codigo_cidade IS NULL;
