-- Demo data of the load detail's warehouse, remittance and lot-formation tabs: load 4201 of
-- company 1, from three days ago, shipped from the export warehouse of Paranaguá, which returns
-- a fixed-width file by its layout; its order 4201 is sold by order and account (its remittance
-- note waits for the buyer's sale-note key) and its order 4202 exports goods sent earlier under a
-- lot-formation note.

CREATE TEMP TABLE demo_remessa_dia ON COMMIT DROP AS
  SELECT CAST(date_trunc('day', velmo.sysdate()) - interval '3 days' AS timestamp(0)) + interval '9 hours' dia;

INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES
  (4201, 4201, 'Armazém Portuário Paranaguá Ltda', 'Armazém Paranaguá', 1);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (4201, 4201);

-- The warehouse's return layout: order, product, quantity, weight and box bar code, 40 columns.
INSERT INTO velmo_ven.layout_imp_registro (id_layout_imp_registro, id_layout_imp, descricao, tamanho_linha) VALUES
  (4201, 4201, 'Retorno Recepção Física - Armazém Paranaguá', 40);
INSERT INTO velmo_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, posicao_inicial, tamanho) VALUES
  (4201, 4201, 'SEQUENCIAL_PEDIDO', 1, 6), (4202, 4201, 'CODIGO_PRODUTO', 7, 6), (4203, 4201, 'QUANTIDADE', 13, 6),
  (4204, 4201, 'PESO', 19, 10), (4205, 4201, 'CODIGO_BARRA', 29, 12);
INSERT INTO velmo_ven.armazem_exportacao (id_armazem_exportacao, id_entidade, id_layout_integracao_ret_fat) VALUES
  (4201, 4201, 4201);

-- The return note the warehouse issued.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, codigo_fornecedor)
SELECT 4201, 1, 88123, d.dia + interval '1 day', 4201 FROM demo_remessa_dia d;

INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, gera_doc_sem_validade_fiscal,
       obriga_conferencia_pesagem, serie, especie, exigir_chave_adiquirente_roman, venda_exportacao_lote, operacao) VALUES
  (4201, 'Venda por Conta e Ordem', 1, 0, 0, '1', 'NF', 1, 0, 'V'),
  (4202, 'Exportação Formação de Lote', 1, 0, 0, '1', 'NF', 0, 1, 'V'),
  (4203, 'Remessa por Conta e Ordem', 1, 0, 0, '1', 'NF', 0, 0, 'R');

-- The frozen export cut that the lot note sent to the port.
INSERT INTO velmo_mat.material (codigo_material, unidade_medida) VALUES ('MAT4201', 'KG');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, peso_bruto, peso_liquido,
                               tipo_classificacao, codigo_material) VALUES
  (4201, 4201, 'Carne Bovina Congelada Exportação', 'KG', 1.020, 1.000, 'CSO', 'MAT4201');

INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, usuario_visto,
       placa_veiculo, uf_placa, sequencial_transportadora, codigo_veiculo, codigo_motorista, codigo_modalidade_frete,
       sequencial_regiao_venda, observacoes, expedido, valor_frete, frete, local_expedicao, id_armazem_exportacao,
       sequencial_nota_entrada)
SELECT 4201, 1, d.dia, d.dia, 'A', 'VELMO', 'BCD4E56', 'PR', 2, 2, 32, 0, 1, 'Embarque pelo Armazém de Paranaguá', 1,
       0.0850, 'E', 'A', 4201, 4201
  FROM demo_remessa_dia d;

INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, sequencial_romaneio,
       ordem_carregamento, usuario_inclusao_romaneio, data_inclusao_romaneio, codigo_modalidade_frete, data_emissao,
       data_entrega, reentrega, despesa_adicional)
SELECT p.seq, 20000 + p.seq, 1, p.cli, 1, p.cat, 1, 1, 'A', 1, 4201, p.ordem, 'VELMO', d.dia, 0, d.dia - interval '2 days',
       d.dia + interval '1 day', 0, 0
  FROM (VALUES (4201, 1, 4201, 1), (4202, 6, 4202, 2)) p(seq, cli, cat, ordem)
 CROSS JOIN demo_remessa_dia d;

INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
       quantidade_original, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, quantidade_faturar, expedido,
       modo_embarque, tipo_unidade_medida, valor_unitario, desconto) VALUES
  (42011, 4201, 1, 12, 12, 12, 240.500, 245.310, 240.500, 1, 'L', 'P', 42.90, 0),
  (42012, 4201, 2, 8, 8, 8, 96.250, 98.175, 96.250, 1, 'L', 'P', 69.90, 0),
  (42021, 4202, 4201, 500, 500, 500, 500.000, 510.000, 500.000, 1, 'L', 'P', 31.50, 0);

-- The remittance note of order 4201 (issued to the buyer's supplier's customer), not yet referring
-- to the sale note.
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie,
       serie, nome_dest, data_emissao)
SELECT 4201, 1, 'D', 1, NULL, 'NF', '1', 'Supermercado Bom Preço Ltda', d.dia FROM demo_remessa_dia d;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido_remessa,
       codigo_cliente, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao, situacao, origem,
       id_nota_fiscal)
SELECT 4201, 1, 4201, 1, 4203, 'NF', '1', d.dia, d.dia, 'G', 'A', 4201 FROM demo_remessa_dia d;

-- The lot-formation note that sent 800 kg of the export cut to the port 20 days ago.
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, remessa_formacao_lote)
VALUES (5504, 'S', 'Remessa para formação de lote de exportação', 1)
ON CONFLICT (codigo_natureza_operacao, tipo_natureza) DO UPDATE SET remessa_formacao_lote = 1;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie,
       serie, nome_dest, data_emissao)
SELECT 4202, 1, 'A', 1, 7001, 'NF', '1', 'Armazém Portuário Paranaguá Ltda', d.dia - interval '20 days'
  FROM demo_remessa_dia d;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, especie, serie, data_saida, data_emissao,
       situacao, origem, id_nota_fiscal)
SELECT 4202, 1, 'NF', '1', d.dia - interval '20 days', d.dia - interval '20 days', 'I', 'A', 4202 FROM demo_remessa_dia d;
INSERT INTO velmo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida) VALUES
  (4201, 4202, 'MAT4201', 5504, 800, 'KG');
