-- Demo data for the main job: two companies, customers, carriers, vehicles, meat cuts, order
-- categories, sales parameters, and loads of today and yesterday in each state of the billing
-- screen (ready to bill, pending, billed, authorised), some with child loads. Dates follow the
-- server clock at the moment the file is applied.

CREATE TEMP TABLE demo_dia ON COMMIT DROP AS
  SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) hoje,
         CAST(date_trunc('day', velmo.sysdate()) - interval '1 day' AS timestamp(0)) ontem;

UPDATE velmo.config_velmo SET forma_faturamento = 'R', calculo_faturamento = 'N', calculo_mora = 'S',
       utiliza_liberacao_romaneio = 0, utiliza_pedido_balcao = 0;

INSERT INTO velmo_fis.pais (id_pais, nome, codigo_pais) VALUES (1, 'Brasil', 55);

INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep, id_pais) VALUES
  (1, 'Frigorífico Vale do Iguaçu Ltda', 'FRIG', '12.345.678/0001-95', 'PR', '85812-000', 1),
  (2, 'Distribuidora de Carnes Serra Azul Ltda', 'OUTR', '23.456.789/0001-95', 'SP', '13050-000', 1);

SELECT setval('velmo_fin.sq_cidade', 7);
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
  (1, 'Cascavel', 'PR', 4104808), (2, 'Curitiba', 'PR', 4106902), (3, 'Londrina', 'PR', 4113700),
  (4, 'Maringá', 'PR', 4115200), (5, 'São Paulo', 'SP', 3550308), (6, 'Campinas', 'SP', 3509502),
  (7, 'Joinville', 'SC', 4209102);

INSERT INTO velmo_fin.regiao_venda (sequencial_regiao_venda, descricao) VALUES
  (1, 'Oeste do Paraná'), (2, 'Capital e Região Metropolitana'), (3, 'Interior de São Paulo');

INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES
  (1, 'Boleto Bancário', 'CO'), (2, 'Duplicata', 'CA');

INSERT INTO velmo_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES
  (1, 'Comissão sobre venda', 'S'), (2, 'Marchant', 'R');

-- Entities of customers (1-8), carriers (21-22), staff (31-34).
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES
  (1, 1, 'Supermercado Bom Preço Ltda', 'Bom Preço', 1),
  (2, 2, 'Açougue Boi Nobre Ltda', 'Boi Nobre', 1),
  (3, 3, 'Casa de Carnes Irmãos Ferreira Ltda', 'Irmãos Ferreira', 1),
  (4, 4, 'Churrascaria Gaúcha do Sul Ltda', 'Gaúcha do Sul', 1),
  (5, 5, 'Mercado Popular Cascavel Ltda', 'Mercado Popular', 1),
  (6, 6, 'Atacadão Paulista de Alimentos S.A.', 'Atacadão Paulista', 1),
  (7, 7, 'Restaurante Sabor Caseiro Ltda', 'Sabor Caseiro', 1),
  (8, 8, 'José Carlos Marchi Comércio de Carnes Ltda', 'Marchi Carnes', 1),
  (21, 21, 'Transportadora Rodo Sul Ltda', 'Rodo Sul', 1),
  (22, 22, 'Expresso Frio Paraná Ltda', 'Frio Paraná', 1),
  (31, 31, 'Antônio Pereira da Silva', NULL, 1),
  (32, 32, 'Marcos Vinícius Oliveira', NULL, 1),
  (33, 33, 'Luiz Fernando Santos', NULL, 1),
  (34, 34, 'Paulo Roberto Almeida', NULL, 1);

INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, tipo_pessoa, uf, id_entidade,
                               endereco, numero, bairro, codigo_cidade, cep, inscricao_estadual) VALUES
  (1, 'Supermercado Bom Preço Ltda', 'Bom Preço', '34.567.812/0001-35', 'J', 'PR', 1, 'Avenida Brasil', '1520', 'Centro', 1, '85801-000', '9012345678'),
  (2, 'Açougue Boi Nobre Ltda', 'Boi Nobre', '45.678.123/0001-14', 'J', 'PR', 2, 'Rua Paraná', '845', 'Centro', 1, '85810-010', '9023456789'),
  (3, 'Casa de Carnes Irmãos Ferreira Ltda', 'Irmãos Ferreira', '56.781.234/0001-78', 'J', 'PR', 3, 'Rua XV de Novembro', '310', 'Centro', 2, '80020-310', '9034567890'),
  (4, 'Churrascaria Gaúcha do Sul Ltda', 'Gaúcha do Sul', '67.812.345/0001-10', 'J', 'PR', 4, 'Avenida Higienópolis', '2200', 'Higienópolis', 3, '86015-010', '9045678901'),
  (5, 'Mercado Popular Cascavel Ltda', 'Mercado Popular', '78.123.456/0001-36', 'J', 'PR', 5, 'Rua Sete de Setembro', '77', 'Neva', 1, '85802-140', '9056789012'),
  (6, 'Atacadão Paulista de Alimentos S.A.', 'Atacadão Paulista', '81.234.567/0001-24', 'J', 'SP', 6, 'Avenida do Estado', '5000', 'Cambuci', 5, '01516-000', '110123456119'),
  (7, 'Restaurante Sabor Caseiro Ltda', 'Sabor Caseiro', '91.345.678/0001-61', 'J', 'SP', 7, 'Rua Barão de Jaguara', '1100', 'Centro', 6, '13015-001', '244123456110'),
  (8, 'José Carlos Marchi Comércio de Carnes Ltda', 'Marchi Carnes', '10.234.567/0001-86', 'J', 'PR', 8, 'Avenida Colombo', '4100', 'Zona 7', 4, '87020-000', '9067890123');

INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao) VALUES
  (1, 'Ricardo Menezes Representações Ltda', NULL, 1),
  (2, 'José Carlos Marchi Comércio de Carnes Ltda', 8, 2);
INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES
  (1, 1), (2, 1), (3, 1), (4, 1), (5, 1), (6, 1), (7, 1), (8, 2);

INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade,
                                      gerar_conhecimento_transporte, mdfe_gerar, gera_mdfe_automatico) VALUES
  (1, 'Transportadora Rodo Sul Ltda', '21.345.678/0001-86', 21, 0, 1, 1),
  (2, 'Expresso Frio Paraná Ltda', '32.456.789/0001-86', 22, 0, 1, 0);

INSERT INTO velmo_fro.tipo_frota (codigo_tipo, descricao, capacidade_kg) VALUES
  (1, 'Caminhão Truck Refrigerado', 14000), (2, 'Carreta Frigorífica', 27000);
INSERT INTO velmo_fro.equipamento (codigo_equipamento, codigo_tipo, numero_placa, placa_carreta, capacidade_carga,
                                   ativo_inativo, condicao_equipamento) VALUES
  (1, 1, 'AXB3F21', NULL, 14000, 'A', 'T'),
  (2, 2, 'BCD4E56', 'BCD4E57', 27000, 'A', 'T'),
  (3, 1, 'RHQ2J89', NULL, 14000, 'A', 'P');

INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, id_entidade, cpf) VALUES
  (31, 'Antônio Pereira da Silva', 31, '529.982.247-25'),
  (32, 'Marcos Vinícius Oliveira', 32, '153.509.460-56'),
  (33, 'Luiz Fernando Santos', 33, '714.602.380-01'),
  (34, 'Paulo Roberto Almeida', 34, '876.253.970-17');

INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_bruto, peso_liquido,
                               tipo_classificacao) VALUES
  (1, 1001, 'Alcatra Bovina Resfriada', 'KG', 1.020, 1.000, 'CSO'),
  (2, 1002, 'Picanha Bovina Resfriada', 'KG', 1.020, 1.000, 'CSO'),
  (3, 1003, 'Contrafilé Bovino Resfriado', 'KG', 1.020, 1.000, 'CSO'),
  (4, 1004, 'Fraldinha Bovina Resfriada', 'KG', 1.020, 1.000, 'CSO'),
  (5, 1005, 'Patinho Bovino Resfriado', 'KG', 1.020, 1.000, 'CSO'),
  (6, 1006, 'Acém Bovino Resfriado', 'KG', 1.020, 1.000, 'CSO'),
  (7, 2001, 'Costela Bovina com Osso', 'KG', 1.000, 1.000, 'CCO'),
  (8, 2002, 'Dianteiro Bovino com Osso', 'KG', 1.000, 1.000, 'CCO'),
  (9, 2003, 'Traseiro Bovino com Osso', 'KG', 1.000, 1.000, 'CCO'),
  (10, 1007, 'Cupim Bovino Resfriado', 'KG', 1.020, 1.000, 'CSO');

INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, gera_doc_sem_validade_fiscal,
                                        obriga_conferencia_pesagem, serie, especie) VALUES
  (1, 'Venda Normal', 1, 0, 0, '1', 'NF'),
  (2, 'Bonificação', 1, 1, 0, '1', 'NF'),
  (3, 'Venda com Conferência de Pesagem', 1, 0, 1, '1', 'NF');

INSERT INTO velmo_ven.parametros (codigo_empresa, distribuicao_marchant, fechamento_frete_faturamento,
       calcula_frete_automatico, peso_maximo_balancao, peso_minimo_balancao, solicita_placa_expedicao,
       desabilitar_pesagem_balancao, pesquisa_automatica_romaneio, incluir_linha_digitavel_danfe,
       ativar_controle_dt_faturamento, expedicao_manual_simplificada, tipo_nome_cliente, versao_xml_nfe,
       hora_saida_faturamento, ativar_integracao_multi_cte, utiliza_monitoramento_viagem, frete_padrao,
       utiliza_ordem_entrega, utiliza_nfe, identificacao_ambiente_nfe, serie, especie, ativar_controle_pallet) VALUES
  (1, 'A', 0, 0, 150, 150, 0, 1, 0, 0, 0, 0, 'R', '4.00', 0, 0, 0, 0, 0, 1, 2, '1', 'NF', 0),
  (2, 'M', 0, 0, 100, 100, 0, 1, 0, 0, 0, 0, 'F', '4.00', 0, 0, 0, 0, 0, 1, 2, '1', 'NF', 0);

-- Loads: number, company, day (0 today, 1 yesterday), hour, plate, plate state, seal, carrier,
-- vehicle, driver, master, observations.
CREATE TEMP TABLE demo_romaneio (seq numeric, emp numeric, dia int, hora int, placa text, uf text, lacre text,
                                 transp numeric, veic numeric, mot numeric, mestre numeric, mod numeric,
                                 regiao numeric, obs text) ON COMMIT DROP;
INSERT INTO demo_romaneio VALUES
  -- ready to bill: plate, plate state and seal filled
  (1, 1, 0, 7, 'AXB3F21', 'PR', '004512', 1, 1, 31, NULL, 0, 1, 'Entrega no período da manhã'),
  (2, 1, 1, 15, 'BCD4E56', 'PR', '004498', 2, 2, 32, NULL, 0, 2, NULL),
  (3, 2, 0, 8, 'RHQ2J89', 'SP', '118730', 1, 3, 33, NULL, 0, 3, 'Descarga com agendamento'),
  -- pending: seal or plate missing; one with a butcher order, one with a child load
  (4, 1, 0, 9, 'AXB3F21', 'PR', NULL, 1, 1, 31, NULL, 0, 1, 'Aguardando lacre'),
  (5, 1, 0, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 1, 'Carga marchant'),
  (6, 1, 1, 11, NULL, NULL, NULL, 2, NULL, NULL, NULL, 0, 2, NULL),
  (7, 1, 1, 11, NULL, NULL, NULL, 2, NULL, NULL, 6, 0, 2, 'Complemento do romaneio 6'),
  (8, 2, 1, 14, NULL, 'SP', NULL, NULL, NULL, NULL, NULL, 0, 3, NULL),
  -- billed, notes not yet authorised
  (9, 1, 0, 6, 'BCD4E56', 'PR', '004471', 2, 2, 32, NULL, 0, 2, NULL),
  (10, 2, 0, 7, 'RHQ2J89', 'SP', '118702', 1, 3, 34, NULL, 0, 3, NULL),
  -- authorised: every note printed; load 11 has a child load
  (11, 1, 1, 8, 'AXB3F21', 'PR', '004455', 1, 1, 31, NULL, 0, 1, NULL),
  (12, 1, 1, 8, 'AXB3F21', 'PR', '004455', 1, 1, 31, 11, 0, 1, 'Complemento do romaneio 11'),
  (13, 1, 0, 5, 'BCD4E56', 'PR', '004460', 2, 2, 32, NULL, 0, 2, NULL),
  (14, 2, 1, 9, 'RHQ2J89', 'SP', '118690', 1, 3, 33, NULL, 0, 3, NULL);

INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, usuario_visto,
       placa_veiculo, uf_placa, numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
       sequencial_romaneio_mestre, codigo_modalidade_frete, sequencial_regiao_venda, observacoes, expedido,
       valor_frete, frete)
SELECT r.seq, r.emp, (CASE r.dia WHEN 0 THEN d.hoje ELSE d.ontem END) + make_interval(hours => r.hora),
       (CASE r.dia WHEN 0 THEN d.hoje ELSE d.ontem END) + make_interval(hours => r.hora), 'A', 'VELMO',
       r.placa, r.uf, r.lacre, r.transp, r.veic, r.mot, r.mestre, r.mod, r.regiao, r.obs, 1,
       CASE WHEN r.transp IS NOT NULL THEN 0.0850 END, 'E'
  FROM demo_romaneio r CROSS JOIN demo_dia d
 ORDER BY r.seq;

-- Orders: number, load, customer, representative, category, species, situation, loading order.
CREATE TEMP TABLE demo_pedido (seq numeric, rom numeric, cli numeric, rep numeric, cat numeric, esp numeric,
                               sit text, ordem numeric, obs text) ON COMMIT DROP;
INSERT INTO demo_pedido VALUES
  (101, 1, 1, 1, 1, 1, 'A', 1, 'Entregar na doca 3'), (102, 1, 2, 1, 1, 2, 'A', 2, NULL), (103, 1, 5, 1, 1, 1, 'A', 3, NULL),
  (104, 2, 3, 1, 1, 1, 'A', 1, NULL), (105, 2, 4, 1, 2, 2, 'A', 2, NULL),
  (106, 3, 6, 1, 1, 1, 'A', 1, 'Pedido com agendamento de descarga'), (107, 3, 7, 1, 1, 2, 'A', 2, NULL),
  (108, 4, 1, 1, 1, 1, 'A', 1, NULL), (109, 4, 5, 1, 1, 1, 'A', 2, NULL),
  (110, 5, 8, 2, 1, 1, 'A', 1, 'Distribuir entre os clientes do marchant'),
  (111, 6, 3, 1, 1, 1, 'A', 1, NULL), (112, 7, 4, 1, 1, 2, 'A', 1, NULL),
  (113, 8, 6, 1, 1, 1, 'A', 1, NULL), (114, 8, 7, 1, 1, 1, 'E', 2, NULL),
  (115, 9, 1, 1, 1, 1, 'F', 1, NULL), (116, 9, 2, 1, 1, 2, 'F', 2, NULL),
  (117, 10, 6, 1, 1, 1, 'F', 1, NULL),
  (118, 11, 3, 1, 1, 1, 'F', 1, NULL), (119, 11, 4, 1, 1, 1, 'F', 2, NULL), (120, 12, 5, 1, 2, 2, 'F', 1, NULL),
  (121, 13, 1, 1, 1, 1, 'F', 1, NULL), (122, 13, 2, 1, 3, 1, 'F', 2, NULL),
  (123, 14, 7, 1, 1, 2, 'F', 1, NULL);

INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, sequencial_romaneio,
       ordem_carregamento, usuario_inclusao_romaneio, data_inclusao_romaneio, codigo_modalidade_frete, data_emissao,
       data_entrega, reentrega, despesa_adicional, observacao_nota, data_faturamento)
SELECT p.seq, 20000 + p.seq, r.codigo_empresa, p.cli, p.rep, p.cat, p.esp, r.sequencial_regiao_venda, p.sit, 1, p.rom,
       p.ordem, 'VELMO', r.data, 0, r.data - interval '2 days', r.data + interval '1 day', 0, 0, p.obs,
       CASE WHEN p.sit = 'F' THEN r.data + interval '1 hour' END
  FROM demo_pedido p JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.rom
 ORDER BY p.seq;

-- Three items of each order, shipped, with quantities to bill; bone-in cuts on every third order.
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, quantidade_faturar, expedido,
       modo_embarque, tipo_unidade_medida, valor_unitario, desconto)
SELECT p.seq * 10 + k, p.seq,
       CASE WHEN p.seq % 3 = 0 THEN 6 + k ELSE ((p.seq + k) % 6) + 1 END,
       q.peso, q.peso, q.peso, q.peso, round(q.peso * 1.02, 3), q.peso, 1, 'B', 'P',
       CASE WHEN p.seq % 3 = 0 THEN 18.90 + k ELSE 39.90 + 3 * k END, 0
  FROM demo_pedido p
 CROSS JOIN generate_series(1, 3) k
 CROSS JOIN LATERAL (SELECT CAST(120 + ((p.seq * 37 + k * 53) % 380) + 0.250 * k AS numeric(15,3)) peso) q
 ORDER BY 1;

-- Electronic documents and notes of the billed loads: loads 9, 10 and 14 wait for authorisation,
-- loads 11 to 13 are authorised and printed.
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso,
       numero_documento, especie, serie, nome_dest, data_emissao)
SELECT p.sequencial_pedido, r.codigo_empresa,
       CASE WHEN r.sequencial_romaneio IN (9, 10, 14) THEN (CASE WHEN p.sequencial_pedido % 2 = 0 THEN 'P' ELSE 'D' END) ELSE 'A' END,
       1,
       CASE WHEN r.sequencial_romaneio NOT IN (9, 10, 14)
            THEN (CASE r.codigo_empresa WHEN 1 THEN '41' ELSE '35' END)
                 || to_char(r.data, 'YYMM') || (CASE r.codigo_empresa WHEN 1 THEN '12345678000195' ELSE '23456789000195' END)
                 || '55001' || lpad(CAST(4000 + p.sequencial_pedido AS text), 9, '0') || '1' || lpad(CAST(p.sequencial_pedido AS text), 8, '0') || '7' END,
       4000 + p.sequencial_pedido, 'NF', '1', c.razao_social, r.data + interval '1 hour'
  FROM velmo_ven.pedido p
  JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
  JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE p.situacao = 'F'
 ORDER BY p.sequencial_pedido;

SELECT setval('velmo_mat.sq_nota_saida', 1000);
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,
       sequencial_romaneio, codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie,
       data_saida, data_emissao, valor_total, peso_bruto, peso_liquido, volumes, situacao, origem, id_nota_fiscal,
       tipo_frete, frete)
SELECT 1000 + p.sequencial_pedido, 4000 + p.sequencial_pedido, p.codigo_empresa, p.sequencial_pedido,
       p.sequencial_romaneio, p.codigo_cliente, r.sequencial_transportadora, p.sequencial_categoria_pedido, 'NF', '1',
       r.data + interval '1 hour', r.data + interval '1 hour',
       (SELECT sum(round(i.quantidade_faturar * i.valor_unitario, 2)) FROM velmo_ven.item_pedido i
         WHERE i.sequencial_pedido = p.sequencial_pedido),
       (SELECT sum(i.quantidade_peso_bruto) FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido),
       (SELECT sum(i.quantidade_peso) FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido),
       3,
       CASE WHEN p.sequencial_romaneio IN (9, 10, 14) THEN 'G' ELSE 'I' END, 'A', p.sequencial_pedido, '0', 'E'
  FROM velmo_ven.pedido p
  JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
 WHERE p.situacao = 'F'
 ORDER BY p.sequencial_pedido;
SELECT setval('velmo_mat.sq_nota_saida', CAST((SELECT max(sequencial_nota_saida) FROM velmo_mat.nota_saida) AS bigint));

INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria)
SELECT nextval('velmo_ven.sq_item_saida_produto'), 1000 + i.sequencial_pedido, i.sequencial_produto,
       i.quantidade_faturar, i.quantidade_peso, i.valor_unitario, 0, i.tipo_unidade_medida, '040'
  FROM velmo_ven.item_pedido i
  JOIN velmo_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
 WHERE p.situacao = 'F'
 ORDER BY i.sequencial_item_pedido;

-- The manifest of an authorised load.
INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, numero_mdfe, serie, data_emissao, situacao)
SELECT 1, 1, 11, 310, '1', r.data + interval '2 hours', 'A' FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 11;

SELECT setval('velmo_ven.sq_romaneio', CAST((SELECT max(sequencial_romaneio) FROM velmo_ven.romaneio) AS bigint));
SELECT setval('velmo_ven.sq_pedido', CAST((SELECT max(sequencial_pedido) FROM velmo_ven.pedido) AS bigint));
SELECT setval('velmo_ven.sq_item_pedido', CAST((SELECT max(sequencial_item_pedido) FROM velmo_ven.item_pedido) AS bigint));
