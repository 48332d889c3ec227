-- Delivery receipts and the freight letter on the demo: company 3's billed load 15201 (four days
-- ago) holds one authorised sale of 27 item lines to customer 9331, so its receipt runs to three
-- pages ("Comprovantes" on the panel's load tab); the load's trip 152001 holds CT-e 15201,
-- authorised and carried by a subcontractor with its freight letter (the "Viagem" tab). The
-- login role of the main job (VELMO_LOGIN) is listed for reprints.
CREATE TEMP TABLE demo_cf_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9;
UPDATE demo_cf_romaneio
   SET sequencial_romaneio = 15201, codigo_empresa = 3, sequencial_romaneio_mestre = NULL,
       data = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '4 days' + interval '9 hours',
       data_saida = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '4 days' + interval '9 hours',
       observacoes = 'Romaneio dos comprovantes de entrega', placa_veiculo = 'BRA2E19', nome_motorista = 'JOSE DA ESTRADA';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_cf_romaneio;

CREATE TEMP TABLE demo_cf_pedido ON COMMIT DROP AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 115;
UPDATE demo_cf_pedido SET sequencial_pedido = 15201, numero_pedido = 152010, codigo_empresa = 3, codigo_cliente = 9331,
       sequencial_romaneio = 15201;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_cf_pedido;
CREATE TEMP TABLE demo_cf_item ON COMMIT DROP AS SELECT * FROM velmo_ven.item_pedido WHERE sequencial_pedido = 115;
UPDATE demo_cf_item SET sequencial_item_pedido = 1520000 + sequencial_item_pedido % 1000, sequencial_pedido = 15201;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_cf_item;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, especie, serie,
       nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, data_autorizacao, usuario_criacao, data_criacao)
SELECT 1520001, 3, 'A', 1, k.k43 || velmo_mat.digito_chave_nfe(k.k43), 152001, 'NFe', '1', 'EMPORIO DAS CARNES LTDA',
       r.data + interval '1 hour', 1, 'A', 1520001, '141000001520001', r.data + interval '2 hours', 'VELMO', r.data + interval '1 hour'
  FROM velmo_ven.romaneio r
 CROSS JOIN (SELECT '4126124567891200015555001000152001100152001' AS k43) k
 WHERE r.sequencial_romaneio = 15201;

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_romaneio, sequencial_pedido, especie, serie, data_saida, data_emissao, valor_total, peso_bruto, peso_liquido, volumes,
       tipo_frete, total_produtos, valor_frete, especie_volumes, placa_veiculo, uf_placa)
SELECT 1520001, 1520001, 152001, 3, 9331, NULL, 15201, 15201, 'NFe', '1', r.data + interval '1 hour', r.data + interval '1 hour',
       4876.20, 560.000, 540.000, 27, 'C', 4876.20, 0, 'CAIXAS', 'BRA2E19', 'PR'
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 15201;

-- 27 lines of 20 kg at R$ 9,03: R$ 180,60 each.
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario,
       valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao)
SELECT 15200000 + g, 1520001, 9331, 1, 20.000, 9.03, 180.60, 'P', '000', 5101 FROM generate_series(1, 27) g;

INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_cliente, data_emissao, data_vencimento,
       valor, codigo_empresa, sequencial_nota_saida, situacao)
SELECT 15200 + g, '152001-' || g, g, 9331, r.data, r.data + g * interval '14 days', 2438.10, 3,
       1520001, 'A'
  FROM generate_series(1, 2) g CROSS JOIN velmo_ven.romaneio r WHERE r.sequencial_romaneio = 15201;

-- The trip, its CT-e and the freight letter of the subcontracted carrier.
INSERT INTO velmo_ven.entidade (id_entidade, nome, fantasia, cpf_cnpj, inscricao_estadual, endereco, numero, cidade, uf, telefone)
VALUES (152001, 'TRANSPORTES RAPIDO NORTE LTDA', 'RAPIDO NORTE', '52.001.002/0001-03', '9052001002', 'AV DAS TORRES', '1520', 'MARINGA',
        'PR', '(44) 3030-1520');
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (152001, 3);
INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida)
VALUES (152001, 152001, 15201, 1520001);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, codigo_empresa, id_categoria_cte, chave_acesso, situacao,
       numero_documento, serie, especie, modelo, data_emissao, cfop, natureza_operacao, tipo_cte, tipo_servico, forma_emissao, fechado,
       remetente_id_entidade, destinatario_id_entidade, tomador_papel, valor_prestacao_servico_total, valor_receber, valor_total_carga,
       produto_predominante, numero_protocolo, data_autorizacao, nome_destinatario)
SELECT 152001, 152001, 152001, 3, 936001, k.k43 || velmo_mat.digito_chave_nfe(k.k43), 'A', 15201, '1', 'CTE', '57',
       r.data + interval '3 hours', 5353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 0, 0, 1, 1, 980001, 9331, 0, 1800.00, 1800.00, 4876.20,
       'CARNE BOVINA RESFRIADA', '141000001520011', r.data + interval '4 hours', 'EMPORIO DAS CARNES LTDA'
  FROM velmo_ven.romaneio r
 CROSS JOIN (SELECT '4126124567891200015557001000015201100152001' AS k43) k
 WHERE r.sequencial_romaneio = 15201;
INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso, serie, numero, id_nota_fiscal)
SELECT 152001, 152001, '55', nf.chave_acesso, '1', '152001', 1520001 FROM velmo_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = 1520001;
INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
VALUES (152001, 152001, '01', 'PESO BRUTO', 560.0);
INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (152001, 152001, 'JOSE DA ESTRADA', '15200115201');
INSERT INTO velmo_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, placa, uf) VALUES (152001, 152001, 'V152', 'BRA2E19', 'PR');
INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, subcontratado_frota_propria,
       subcontratado_adiantamento, registro_ciot, total_subcontratacao, valor_seguro, valor_pedagio, valor_inss, valor_sistsenat, valor_irrf,
       outros_descontos, valor_combinado, quantidade_entregue, percentual_tolerancia, tipo_tolerancia)
VALUES (nextval('velmo_fis.sq_cte_carta_frete'), 152001, 152001, 0, 300.00, '152001152001', 1500.00, 12.50, 48.00, 165.00, 22.50, 0.00,
        0.00, 1500.00, 560.000, 0.500, 'P');

INSERT INTO velmo_fis.parametros_usuario_2via (usuario) VALUES ('VELMO_LOGIN') ON CONFLICT DO NOTHING;
