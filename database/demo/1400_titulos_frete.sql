-- Freight bills with titles, on company 3 (whose list stays apart from company 1's bills): its
-- freight title supplier is the road haulage arm of company 1 (entity 6001, same CNPJ); it
-- issues CT-e (so the list offers the release for emission), bills outside payers and has the
-- freight-title defaults. Three pending bills with one transported note each: one paid by
-- company 2's branch entity (its CNPJ unformatted; a related-company bill, its cargo nature
-- includes the payable) and two paid by ordinary customers (outside payers).
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (14001, 6001) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj, uf) VALUES
  (14002, 'Frigorífico Serra Azul - Filial Toledo', '23456789000195', 'PR')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf, cgc) VALUES
  (14002, 14002, 'Frigorífico Serra Azul - Filial Toledo', 'PR', '23456789000195')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.natureza_carga (id_natureza_carga, descricao, inclui_titulo_pagar) VALUES
  (14001, 'CARNE BOVINA - TRANSFERÊNCIA', 1)
ON CONFLICT DO NOTHING;
UPDATE velmo_ven.parametros
   SET fornecedor_frete = COALESCE(fornecedor_frete, 14001), fornecedor_titulo_frete = 14001,
       especie_nota_frete = COALESCE(especie_nota_frete, 'CTRC'), serie_nota_frete = COALESCE(serie_nota_frete, '1'),
       objeto_custo_receber_frete = 9912, especie_cobranca_frete = 2, empenho_frete = 31,
       empenho_receber_de_frete = 31, empenho_receber_fe_frete = 31, gerar_receber_frete_terceiro = 1, utiliza_cte = 1
 WHERE codigo_empresa = 3;

INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno,
       situacao, situacao_cte, liberado, alterado, quempaga, tipo_preco, id_entidade_remetente, id_entidade_destinatario,
       id_cidade_coleta, id_cidade_entrega, id_natureza_carga, codigo_natureza_operacao, situacao_tributacao_icms,
       peso_fatura, total_fatura, unidade_medida, peso_frete, valor_subtotal, valor_total, base_calculo, codigo_veiculo,
       placa, uf_placa)
SELECT 14000 + b.n, 3, 4000 + b.n, '1', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'P', 'D', 0, 0, b.quempaga, 1, b.remetente, b.destinatario,
       1, 2, b.natureza, 5353, 0, b.peso, b.peso * 18.40, 1, b.peso, b.valor, b.valor, b.valor, 1, 'AXB3F21', 'PR'
  FROM (VALUES
    (1, 14002, 3, 0, 14001, 12400.000, 1850.00),
    (2, 1, 4, 1, 1, 8300.000, 1240.50),
    (3, 1, 5, 1, 1, 9100.000, 1366.00)
  ) AS b(n, remetente, destinatario, quempaga, natureza, peso, valor)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, nota_fiscal_propria, modelo_nf, serie,
       numero_documento, data_emissao, valor_produtos, valor_total_nf, codigo_natureza_operacao)
SELECT 14000 + n, 14000 + n, 0, '1A', '2', 18400 + n, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day',
       9850.00, 9850.00, 5102
  FROM generate_series(1, 3) n
ON CONFLICT DO NOTHING;
