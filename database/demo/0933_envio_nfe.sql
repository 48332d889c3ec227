-- The NF-e batch send on the demo: company 3's billed load 9331 (three days ago) holds three
-- sales in typing. Sent from the panel against the demo's fake authority, 933101 is authorised,
-- 933102 is rejected back to typing and 933103 stays in processing for a resolve (the fake's
-- answers for these keys are in autoridade_roteiros.txt).
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, descricao)
VALUES (9331, '02013000', 'CARNE BOVINA DESOSSADA');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida, codigo_classificacao_fiscal)
VALUES (9331, 9331, 'FRALDINHA', 'FRALDINHA BOVINA RESFRIADA', 'KG', 9331);
INSERT INTO velmo_ven.entidade (id_entidade, nome) VALUES (9331, 'EMPORIO DAS CARNES');
INSERT INTO velmo_fin.cliente (codigo_cliente, uf, cgc, tipo_pessoa, razao_social, inscricao_estadual, id_entidade, endereco,
       numero, bairro, codigo_cidade, cep, telefone, indicador_ie)
VALUES (9331, 'PR', '33.444.555/0001-81', 'J', 'EMPORIO DAS CARNES LTDA', '9033344455', 9331, 'RUA DO COMERCIO', '45', 'CENTRO',
        2, '80010-000', '(41) 3333-2222', 1);

CREATE TEMP TABLE demo_envio_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9;
UPDATE demo_envio_romaneio
   SET sequencial_romaneio = 9331, codigo_empresa = 3, sequencial_romaneio_mestre = NULL,
       data = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '3 days' + interval '9 hours',
       data_saida = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '3 days' + interval '9 hours',
       observacoes = 'Romaneio do envio de NF-e em lote';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_envio_romaneio;

-- Its three orders, copied from order 115 of load 9 for customer 9331.
CREATE TEMP TABLE demo_envio_pedido ON COMMIT DROP AS
SELECT p.*, n.novo FROM velmo_ven.pedido p
  JOIN (VALUES (9331), (9332), (9333)) n(novo) ON p.sequencial_pedido = 115;
UPDATE demo_envio_pedido SET sequencial_pedido = novo, numero_pedido = 93300 + novo - 9330, codigo_empresa = 3,
       codigo_cliente = 9331, sequencial_romaneio = 9331;
ALTER TABLE demo_envio_pedido DROP COLUMN novo;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_envio_pedido;

CREATE TEMP TABLE demo_envio_item ON COMMIT DROP AS
SELECT i.*, n.novo FROM velmo_ven.item_pedido i
  JOIN (VALUES (9331), (9332), (9333)) n(novo) ON i.sequencial_pedido = 115;
UPDATE demo_envio_item SET sequencial_item_pedido = 933000 + (novo - 9331) * 10 + sequencial_item_pedido % 10,
       sequencial_pedido = novo;
ALTER TABLE demo_envio_item DROP COLUMN novo;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_envio_item;

CREATE TEMP TABLE demo_envio_nota ON COMMIT DROP AS
SELECT n.id, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (VALUES (9331, 933101), (9332, 933102), (9333, 933103)) n(id, numero)
 CROSS JOIN LATERAL (SELECT '4126124567891200015555001' || lpad(CAST(n.numero AS text), 9, '0') || '1' || lpad(CAST(n.id AS text), 8, '0') AS k43) k;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, senha_chave, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, natureza_operacao, finalidade_emissao,
       id_entidade_dest, usuario_criacao, data_criacao)
SELECT n.id, 3, 'D', 1, n.chave, substr(n.chave, 36, 8), n.numero, 'NF', '1', 'EMPORIO DAS CARNES LTDA', r.data + interval '1 hour', 1,
       'A', n.id, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 9331, 'VELMO', r.data + interval '1 hour' + (n.id - 9330) * interval '1 second'
  FROM demo_envio_nota n JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = 9331;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_romaneio, sequencial_pedido, especie, serie, data_saida, data_emissao, valor_total, peso_bruto, peso_liquido, volumes, tipo_frete,
       total_produtos, valor_frete, especie_volumes, marca, placa_veiculo, uf_placa)
SELECT n.id, n.id, n.numero, 3, 9331, 2, 9331, n.id, 'NF', '1', r.data + interval '1 hour', r.data + interval '1 hour',
       918.00, 21.000, 20.000, 2, 'C', 918.00, 0, 'CAIXAS', 'FRIGORIFICO', 'BRA-2E19', 'PR'
  FROM demo_envio_nota n JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = 9331;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario,
       valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, modalidade_base_icms, base_icms, aliquota_icms,
       valor_icms, reducao_base_icms, situacao_pis, base_pis, percentual_pis, valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins)
SELECT n.id * 10 + 1, n.id, 9331, 20, 20.000, 45.90, 918.00, 'P', '000', 5101, 3, 918.00, 12.00, 110.16, NULL,
       '01', 918.00, 1.65, 15.15, '01', 918.00, 7.60, 69.77
  FROM demo_envio_nota n;
