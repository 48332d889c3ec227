-- Delivery receipts on the document-server panel: company 2 ("M") has a billed load 20301 (two days
-- ago) of one authorised sale of 27 item lines to the server demo's customer 9681, so
-- "Comprovantes" on its load tab prints a receipt of three pages and its stub list.
CREATE TEMP TABLE demo_cs_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9;
UPDATE demo_cs_romaneio
   SET sequencial_romaneio = 20301, codigo_empresa = 2, sequencial_romaneio_mestre = NULL,
       data = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '9 hours',
       data_saida = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '9 hours',
       observacoes = 'Romaneio dos comprovantes do servidor e-Doc', placa_veiculo = 'SRV2A31';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_cs_romaneio;

CREATE TEMP TABLE demo_cs_pedido ON COMMIT DROP AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 115;
UPDATE demo_cs_pedido SET sequencial_pedido = 20301, numero_pedido = 203010, codigo_empresa = 2, codigo_cliente = 9681,
       sequencial_romaneio = 20301;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_cs_pedido;
CREATE TEMP TABLE demo_cs_item ON COMMIT DROP AS SELECT * FROM velmo_ven.item_pedido WHERE sequencial_pedido = 115;
UPDATE demo_cs_item SET sequencial_item_pedido = 2030000 + sequencial_item_pedido % 1000, sequencial_pedido = 20301;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_cs_item;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, especie, serie,
       nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, data_autorizacao, usuario_criacao, data_criacao)
SELECT 2030001, 2, 'A', 1, k.k43 || velmo_mat.digito_chave_nfe(k.k43), 42031, 'NFe', '2', 'Empório Serra Azul Ltda',
       r.data + interval '1 hour', 1, 'A', 2030001, '135000002030001', r.data + interval '2 hours', 'VELMO', r.data + interval '1 hour'
  FROM velmo_ven.romaneio r
 CROSS JOIN (SELECT '35' || to_char(velmo.sysdate(), 'YYMM') || '2345678900019555002000042031102030001' AS k43) k
 WHERE r.sequencial_romaneio = 20301;

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_romaneio, sequencial_pedido, especie, serie, data_saida, data_emissao, valor_total, peso_bruto, peso_liquido, volumes,
       tipo_frete, total_produtos, valor_frete, especie_volumes, placa_veiculo, uf_placa)
SELECT 2030001, 2030001, 42031, 2, 9681, NULL, 20301, 20301, 'NFe', '2', r.data + interval '1 hour', r.data + interval '1 hour',
       4876.20, 560.000, 540.000, 27, 'C', 4876.20, 0, 'CAIXAS', 'SRV2A31', 'SP'
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 20301;

-- 27 lines of 20 kg at R$ 9,03: R$ 180,60 each.
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario,
       valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT 20320000 + g, 2030001, 9331, 1, 20.000, 9.03, 180.60, 'P', '000', 5101 FROM generate_series(1, 27) g;
