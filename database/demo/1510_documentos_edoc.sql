-- The papers of authorised notes on the in-process panel ("Documentos"): company 3's billed load
-- 9510 (two days ago) holds two authorised sales to customer 9331: 951001 of a trade-bill order
-- (collection kind 2, 'CA': its duplicate) and 951002 of a slip order (kind 1, bank 237). The
-- customer's return of 951001 gave a credit voucher, entered on the NF-e of 951002; order 9512
-- carried 8 pallets. Company 3 lists the stubs still missing one day after leaving.
CREATE TEMP TABLE demo_doc_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9;
UPDATE demo_doc_romaneio
   SET sequencial_romaneio = 9510, codigo_empresa = 3, sequencial_romaneio_mestre = NULL, distribuir = NULL,
       data = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '9 hours',
       data_saida = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '9 hours',
       observacoes = 'Romaneio dos documentos do painel e-Doc';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_doc_romaneio;

CREATE TEMP TABLE demo_doc_pedido ON COMMIT DROP AS
SELECT p.*, n.novo, n.especie FROM velmo_ven.pedido p
  JOIN (VALUES (9511, 2), (9512, 1)) n(novo, especie) ON p.sequencial_pedido = 115;
UPDATE demo_doc_pedido SET sequencial_pedido = novo, numero_pedido = 95100 + novo - 9510, codigo_empresa = 3,
       codigo_cliente = 9331, sequencial_romaneio = 9510, id_especie_cobranca = especie;
ALTER TABLE demo_doc_pedido DROP COLUMN novo, DROP COLUMN especie;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_doc_pedido;

CREATE TEMP TABLE demo_doc_item ON COMMIT DROP AS
SELECT i.*, n.novo FROM velmo_ven.item_pedido i
  JOIN (VALUES (9511), (9512)) n(novo) ON i.sequencial_pedido = 115;
UPDATE demo_doc_item SET sequencial_item_pedido = 951000 + (novo - 9511) * 10 + sequencial_item_pedido % 10,
       sequencial_pedido = novo;
ALTER TABLE demo_doc_item DROP COLUMN novo;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_doc_item;

CREATE TEMP TABLE demo_doc_nota ON COMMIT DROP AS
SELECT n.id, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (VALUES (9511, 951001), (9512, 951002)) n(id, numero)
 CROSS JOIN LATERAL (SELECT '4126124567891200015555001' || lpad(CAST(n.numero AS text), 9, '0') || '1' || lpad(CAST(n.id AS text), 8, '0') AS k43) k;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, senha_chave, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, natureza_operacao, finalidade_emissao,
       id_entidade_dest, numero_protocolo, data_autorizacao, usuario_criacao, data_criacao)
SELECT n.id, 3, 'A', 1, n.chave, substr(n.chave, 36, 8), n.numero, 'NF', '1', 'EMPORIO DAS CARNES LTDA', r.data + interval '1 hour', 1,
       'A', n.id, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 9331, '141' || lpad(CAST(n.id AS text), 12, '0'), r.data + interval '2 hours',
       'VELMO', r.data + interval '1 hour' + (n.id - 9510) * interval '1 second'
  FROM demo_doc_nota n JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = 9510;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_romaneio, sequencial_pedido, especie, serie, data_saida, data_emissao, valor_total, peso_bruto, peso_liquido, volumes, tipo_frete,
       total_produtos, valor_frete, especie_volumes, marca, placa_veiculo, uf_placa)
SELECT n.id, n.id, n.numero, 3, 9331, 2, 9510, n.id, 'NF', '1', r.data + interval '1 hour', r.data + interval '1 hour',
       918.00, 21.000, 20.000, 2, 'C', 918.00, 0, 'CAIXAS', 'FRIGORIFICO', 'BRA-2E19', 'PR'
  FROM demo_doc_nota n JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = 9510;

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente, codigo_banco,
       id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
SELECT 9510 + k, CAST(9510 + k AS varchar) || '-1', 1, 3, 9331, 237, CASE k WHEN 1 THEN 2 ELSE 1 END, r.data,
       r.data + interval '28 days', r.data + interval '28 days', 918.00, 'F'
  FROM (VALUES (1), (2)) v(k) JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = 9510;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (9511, 9511), (9512, 9512);

-- The return voucher: the credit of the customer's return of 951001.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, serie, situacao, especie,
       data_entrada, id_nota_fiscal, codigo_cliente, valor_total, observacoes)
SELECT 9513, 3, 951003, r.data + interval '3 hours', '2', 'F', 'NF', r.data + interval '3 hours', 9512, 9331, 91.80,
       'Devolução parcial da nota 951001'
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 9510;
INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa, opcao_devolucao,
       sequencial_nota_entrada, sequencial_nota_saida)
VALUES (9510, 9511, 3, 'C', 9513, 9511);

INSERT INTO velmo_ven.controle_pallet (sequencial_romaneio, sequencial_pedido, quantidade_pallet, usuario, data)
SELECT 9510, 9512, 8, 'VELMO', r.data FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 9510;
UPDATE velmo_ven.parametros SET imprime_canhoto_pendente_fat = 1, canhoto_pendente_dias = 1 WHERE codigo_empresa = 3;

-- The panel prints its duplicates through the twins made for it of the exported routines: the
-- demo's layout is one of them (on the duplicate printer), the invoiced notes print it too.
UPDATE velmo.config_velmo SET imprime_duplicata = 'ex_impressao_duplicata_haldrune';
