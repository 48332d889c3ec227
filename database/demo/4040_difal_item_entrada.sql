-- Note 4040 of company 1 (PR) from supplier 4040 in SP: a fillet of R$ 1.000,00 bought under the
-- interstate CFOP 2102 at the origin rate of 12 % with an internal rate of 18 %: a differential of
-- 6 %, base 1.000,00 and value 60,00 (single base); its "DIFAL" page asks for the destination and
-- interstate rates that "Calcular" shares. Supplier 4041 of Manaus holds a SUFRAMA registration
-- valid until 2030.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, uf) VALUES
  (4040, 4040, 'Frigorífico Bandeirante Ltda', 'Bandeirante', 1, 'SP'),
  (4041, 4041, 'Distribuidora Amazônia Ltda', 'Amazônia', 1, 'AM')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, forma_calculo_difal, suframa,
       data_validade_suframa)
VALUES (4040, 4040, 'Frigorífico Bandeirante Ltda', 'J', '40400001000148', 'U', NULL, NULL),
       (4041, 4041, 'Distribuidora Amazônia Ltda', 'J', '40410001000129', 'U', '200400401', TIMESTAMP '2030-12-31 00:00:00')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_indice,
       codigo_modelo_documento, total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi,
       valor_servico, tipo_frete, conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (4040, 1, 4040, '1', 'NF', DATE '2025-12-19', DATE '2025-12-20', 4040, 2701, 'A', 'M', 2501, 1, '55', 1000.00, 0, 0, 0,
        1000.00, 0, 0, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, valor_unitario_item, valor_unitario,
       valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, utilizacao, aliquota_icms, base_icms,
       valor_icms, valor_icms_destacado_nfe, motredadrem, situacao_ipi, situacao_pis, situacao_cofins, percentual_pis,
       percentual_cofins, base_pis, base_cofins, valor_pis, valor_cofins, id_classificacao_fiscal, aliquota_estado_origem,
       aliquota_icms_interno, diferencial_aliquota, base_diferencial_aliquota, valor_diferencial_aliquota, forma_calculo_difal,
       difal_aliquota_icms_destino, difal_aliquota_interestadual, difal_percentual_partilha)
VALUES (40401, 4040, '25001', 2501, 25.000, 25.0000, 25.0000, 'KG', 40.0000000, 40.0000000, 1000.00, 1000.00, 2102, '000', 'C',
        12, 1000.00, 120.00, 120.00, 9, '03', '70', '70', 0, 0, 0, 0, 0, 0, 4040, 12, 18, 6, 1000.00, 60.00, 'U', 18, 12, 100)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
UPDATE velmo_mat.item_entrada i SET codigo_base_credito = '01', codigo_tipo_credito = '101' WHERE i.sequencial_item_entrada = 40401;
