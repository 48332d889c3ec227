-- The notes of the TX2 tests, company 3 of the demo: 982001 outgoing with three items, two
-- duplicates and e-mails of recipient and carrier; 982002 an entry note of category 'ES';
-- 982003 an export to a foreign customer with an import declaration of two additions on its
-- item; 982004 an outgoing note that references note 982001 twice (listed keys and complement).
-- A printing preference that another test left for the session user would add its printer line.
DELETE FROM velmo.usuario_preferencias;
UPDATE velmo_fis.empresa SET codigo_cidade = 3, nome_fantasia = 'FRIGORIFICO CAMPOS', endereco = 'RODOVIA PR 445',
       numero = 'KM 12', bairro = 'ZONA RURAL', cep = '86010-000', telefone = '(43) 3333-4444',
       inscricao_estadual = '9011122233', regime_tributario = 3, tipo_pessoa = 'J'
 WHERE codigo_empresa = 3;
UPDATE velmo_ven.parametros SET versao_xml_nfe = '4.00', versao_processo_emissao_nfe = 'VELMO 1.0', nao_enviar_transp_op_intermun = 0
 WHERE codigo_empresa = 3;
UPDATE velmo_nfe.parametros SET identificacao_ambiente_nfe = 2, envia_hash_resp_tecnico = 0, id_csrt_resp_tecnico = 1
 WHERE codigo_empresa = 3;

INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, descricao)
VALUES (982001, '02013000', 'CARNE BOVINA DESOSSADA'), (982002, '02062990', 'MIUDOS BOVINOS');
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao, codigo_classificacao_fiscal)
VALUES ('MAT982001', 'KG', 'SAL GROSSO', 982001);
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida, codigo_classificacao_fiscal)
VALUES (982001, 1001, 'PICANHA', 'PICANHA BOVINA RESFRIADA', 'KG', 982001),
       (982002, 1002, 'MIUDOS', 'MIUDOS BOVINOS CONGELADOS', 'KG', 982002),
       (982003, 1003, 'ACEM', 'ACEM BOVINO RESFRIADO', 'KG', 982001);

INSERT INTO velmo_ven.entidade (id_entidade, nome) VALUES (982001, 'CASA DE CARNES TESTE'), (982002, 'TRANSPORTES FRIOS'),
       (982003, 'IMPORTADORA DO EXTERIOR');
INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (982001, 982001, 'FA', 'compras@cliente.test'), (982002, 982001, 'FA', 'fiscal@cliente.test'),
       (982003, 982001, 'CO', 'vendas@cliente.test'), (982004, 982002, 'FA', 'frota@transp.test');
INSERT INTO velmo_fin.cliente (codigo_cliente, uf, cgc, tipo_pessoa, razao_social, inscricao_estadual, id_entidade, endereco,
       numero, bairro, codigo_cidade, cep, telefone, e_mail, indicador_ie)
VALUES (982001, 'PR', '44.555.666/0001-99', 'J', 'CASA DE CARNES TESTE LTDA', '9044455566', 982001, 'RUA DAS CARNES', '100', 'CENTRO',
        2, '80010-000', '(41) 3222-1111', '  compras@cliente.test  ', 1),
       (982003, 'EX', NULL, 'E', 'IMPORTADORA DO EXTERIOR', NULL, 982003, 'HARBOUR STREET', '7', 'DOCKS', NULL, NULL, NULL, NULL, 9);
UPDATE velmo_fin.cliente SET id_estrangeiro = 'EXT-77' WHERE codigo_cliente = 982003;
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, endereco, codigo_cidade, inscricao_estadual)
VALUES (982001, 'TRANSPORTES FRIOS LTDA', '55.666.777/0001-88', 982002, 'AV DO PORTO 50', 1, '9055566677');

-- The access keys, with their check digits.
CREATE TEMP TABLE tx2_chave ON COMMIT DROP AS
SELECT n.id, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (VALUES (982001, 98201), (982002, 98202), (982003, 98203), (982004, 98204)) n(id, numero)
 CROSS JOIN LATERAL (SELECT '4126124567891200015555001' || lpad(CAST(n.numero AS text), 9, '0') || '1' || lpad(CAST(n.id - 970000 AS text), 8, '0') AS k43) k;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, senha_chave, numero_documento,
       especie, serie, data_emissao, tipo_documento, origem, natureza_operacao, finalidade_emissao, id_entidade_dest)
SELECT c.id, 3, 'D', 1, c.chave, substr(c.chave, 36, 8), c.numero, 'NF', '1', TIMESTAMP '2026-12-15 08:30:00',
       CASE WHEN c.id = 982002 THEN 0 ELSE 1 END, CASE WHEN c.id = 982002 THEN 'ES' ELSE 'A' END,
       CASE c.id WHEN 982002 THEN 'DEVOLUCAO DE VENDA' WHEN 982003 THEN 'EXPORTACAO DE MERCADORIA' ELSE 'VENDA DE PRODUCAO DO ESTABELECIMENTO' END,
       1, CASE WHEN c.id = 982003 THEN 982003 ELSE 982001 END
  FROM tx2_chave c;
UPDATE velmo_nfe.nota_fiscal SET uf_embarque = 'PR', local_embarque = 'PORTO DE PARANAGUA' WHERE id_nota_fiscal = 982003;
UPDATE velmo_nfe.nota_fiscal SET chaves_referenciadas = (SELECT chave FROM tx2_chave WHERE id = 982001) || ',' ||
       '41261145678912000155550010000011001000011000'
 WHERE id_nota_fiscal = 982004;

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       especie, serie, data_saida, data_emissao, valor_total, peso_bruto, peso_liquido, volumes, tipo_frete, total_produtos, valor_frete,
       especie_volumes, marca, observacoes_corpo, placa_veiculo, uf_placa)
VALUES (982001, 982001, 98201, 3, 982001, 982001, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00',
        16125.00, 455.000, 430.000, 43, 'C', 16125.00, 0, 'CAIXAS', 'TESTE', 'PEDIDO 1001 - CARGA 77', 'ABC-1D23', 'PR'),
       (982003, 982003, 98203, 3, 982003, NULL, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00',
        4590.00, 105.000, 100.000, 10, 'F', 4590.00, 0, 'CAIXAS', 'TESTE', NULL, NULL, NULL),
       (982004, 982004, 98204, 3, 982001, NULL, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00',
        459.00, 10.000, 10.000, 1, 'C', 459.00, 0, 'CAIXAS', 'TESTE', NULL, NULL, NULL);
UPDATE velmo_mat.nota_saida SET sequencial_nota_complementada = 982001 WHERE sequencial_nota_saida = 982004;

INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario,
       valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, modalidade_base_icms, base_icms, aliquota_icms,
       valor_icms, reducao_base_icms, situacao_pis, base_pis, percentual_pis, valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins)
VALUES (9820011, 982001, 982001, 25, 250.000, 45.90, 11475.00, 'P', '000', 5101, 3, 11475.00, 12.00, 1377.00, NULL,
        '01', 11475.00, 1.65, 189.34, '01', 11475.00, 7.60, 872.10),
       (9820012, 982001, 982002, 10, 100.000, 22.50, 2250.00, 'P', '040', 5101, NULL, NULL, NULL, NULL, NULL,
        '07', NULL, NULL, NULL, '07', NULL, NULL, NULL),
       (9820013, 982001, 982003, 8, 80.000, 30.00, 2400.00, 'P', '020', 5101, 3, 1600.08, 12.00, 192.01, 33.33,
        '01', 2400.00, 1.65, 39.60, '01', 2400.00, 7.60, 182.40),
       (9820031, 982003, 982001, 10, 100.000, 45.90, 4590.00, 'P', '041', 7101, NULL, NULL, NULL, NULL, NULL,
        '08', NULL, NULL, NULL, '08', NULL, NULL, NULL),
       (9820041, 982004, 982002, 1, 20.400, 22.50, 459.00, 'P', '040', 5101, NULL, NULL, NULL, NULL, NULL,
        '07', NULL, NULL, NULL, '07', NULL, NULL, NULL);

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente,
       data_emissao, data_vencimento, valor)
VALUES (982001, '98201-1', 1, 3, 982001, TIMESTAMP '2026-12-15 00:00:00', TIMESTAMP '2027-01-14 00:00:00', 8062.50),
       (982002, '98201-2', 2, 3, 982001, TIMESTAMP '2026-12-15 00:00:00', TIMESTAMP '2027-02-13 00:00:00', 8062.50);
INSERT INTO velmo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber, sequencial_nota_saida)
VALUES (982001, 982001, 982001), (982002, 982002, 982001);

INSERT INTO velmo_nfe.declaracao_importacao (id_declaracao_importacao, id_nota_fiscal, id_item_nota, numero_di, data_di, local_desembaraco,
       uf_desembaraco, data_desembaraco, via_transporte, valor_afrmm, tipo_intermedio, codigo_exportador)
VALUES (982001, 982003, 9820031, '2612345678', DATE '2026-11-20', 'PORTO DE PARANAGUA', 'PR', DATE '2026-11-25', 1, 120.50, 1, 'EXP-001');
INSERT INTO velmo_nfe.adicao_declaracao_importacao (id_adicao_declaracao, id_declaracao_importacao, numero_adicao, codigo_fabricante,
       valor_desconto, numero_drawback)
VALUES (982002, 982001, 2, 'FAB-B', 0, NULL), (982001, 982001, 1, 'FAB-A', 15.00, '20261234567');

-- The entry note: a return by the customer of category 982001, which does not move stock and is
-- reversed by movement 5.
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, atualiza_estoque_entrada, tipo_movimentacao_cancelamento)
VALUES (982001, 'DEVOLUCAO DE CLIENTE', 'N', 5);
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, codigo_cliente, serie, situacao,
       especie, data_entrada, id_categoria_nota_entrada, id_nota_fiscal, total_produtos, desconto_valor, despesas_acessorias, valor_frete,
       valor_total, observacoes_adicionais, origem, tipo_frete, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto)
VALUES (982002, 3, 98202, TIMESTAMP '2026-12-15 08:30:00', 982001, '1', 'A', 'NF', TIMESTAMP '2026-12-15 10:00:00', 982001, 982002,
        300.00, 0, 0, 0, 300.00, 'DEVOLUCAO DA NF 98201', 'ES', 'F', 1, 'CAIXA', 20.000, 21.000);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total, codigo_material, quantidade,
       codigo_natureza_operacao, codigo_unidade_medida, valor_unitario, codigo_situacao_tributaria, modalidade_base_icms, base_icms,
       aliquota_icms, valor_icms, situacao_pis, situacao_cofins)
VALUES (9820021, 982002, 300.00, 'MAT982001', 20, 1202, 'KG', 15.00, '000', 3, 300.00, 12.00, 36.00, '98', '98');
