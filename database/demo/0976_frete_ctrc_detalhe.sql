-- The freight bill detail: the prices of company 1, the entities the login may pick, the brands
-- and conservation types the exits show, and two pending bills of yesterday: 4121 with three of
-- company 1's own authorised NF-e, 4122 with a typed note of model 1A.
INSERT INTO velmo_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio) VALUES
  (9761, 1, 'CASCAVEL - CURITIBA', 1, 85.30, 50.00),
  (9762, 1, 'CASCAVEL - SÃO PAULO', 1, 112.40, 94.60),
  (9763, 1, 'CASCAVEL - TOLEDO (SEBO)', 3, 41.75, 0)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.setup_entidade (id_setup_entidade, username) VALUES (9761, 'VELMO_LOGIN'), (9762, 'POSTGRES')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.item_setup_entidade (id_setup_entidade, id_tipo_relacionamento) VALUES (9761, 1), (9761, 2), (9762, 1), (9762, 2)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.relacionamento_entidade (id_entidade, id_tipo_relacionamento)
SELECT e.id_entidade, CASE WHEN e.id_entidade BETWEEN 21 AND 29 THEN 2 ELSE 1 END FROM velmo_ven.entidade e
 WHERE e.id_entidade < 40
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fro.marca (codigo_marca, descricao) VALUES (1, 'MERCEDES-BENZ DO BRASIL'), (2, 'VOLVO')
ON CONFLICT DO NOTHING;
UPDATE velmo_fro.equipamento SET codigo_marca = CASE codigo_equipamento WHEN 2 THEN 2 ELSE 1 END, uf_placa = COALESCE(uf_placa, 'PR')
 WHERE codigo_equipamento IN (1, 2, 3) AND codigo_marca IS NULL;
INSERT INTO velmo_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (1, 'RESFRIADO'), (2, 'CONGELADO')
ON CONFLICT DO NOTHING;
UPDATE velmo_ven.produto SET id_tipo_conservacao = 1 WHERE id_tipo_conservacao IS NULL;

INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno,
       situacao, situacao_cte, liberado, alterado, quempaga, tipo_preco, tipo_viagem, tipo_servico, tipo_conhecimento,
       tipo_frete, id_entidade_remetente, id_entidade_destinatario, endereco_destinatario, cidade_destinatario,
       uf_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, codigo_natureza_operacao,
       situacao_tributacao_icms, id_preco_frete, peso_fatura, total_fatura, unidade_medida, peso_frete, valor_subtotal,
       valor_pedagio, base_calculo, aliquota, valor_icms, valor_total, codigo_veiculo, marca_veiculo, placa, uf_placa,
       codigo_motorista, nota_propria, observacao)
SELECT 97600 + b.n, 1, 4120 + b.n, '1', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day', 'P', 'D', 0, 0, 0, 1, 'I', 0, 'N', 'P', 1, b.destinatario,
       concat(d.endereco, ' ', d.numero), COALESCE(d.cidade, 'CURITIBA'), COALESCE(d.uf, 'PR'), 1, 2, 1, 5353, 0, 9761,
       12500, 18600.00, 1, 12500, 1066.25, 50.00, 1116.25, 12, 133.95, 1116.25, 1, 'MERCEDES-BENZ DO', 'AXB3F21', 'PR', 31,
       b.propria, b.observacao
  FROM (VALUES (1, 3, 1, 'CARGA REFRIGERADA'), (2, 2, 0, NULL)) b(n, destinatario, propria, observacao)
  JOIN velmo_ven.entidade d ON d.id_entidade = b.destinatario
ON CONFLICT DO NOTHING;

INSERT INTO velmo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria, modelo_nf,
       serie, numero_documento, chave_acesso_nfe, data_emissao, valor_produtos, valor_total_nf, codigo_natureza_operacao)
SELECT 97600 + row_number() OVER (ORDER BY ns.sequencial_nota_saida), 97601, ns.sequencial_nota_saida, 1, '55', nf.serie,
       nf.numero_documento, nf.chave_acesso, nf.data_emissao, ns.valor_total, ns.valor_total, 5101
  FROM velmo_mat.nota_saida ns
  JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
 WHERE ns.codigo_empresa = 1 AND nf.situacao = 'A' AND nf.chave_acesso IS NOT NULL
 ORDER BY ns.sequencial_nota_saida
 LIMIT 3
ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, nota_fiscal_propria, modelo_nf, serie, numero_documento,
       data_emissao, base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st, valor_produtos, valor_total_nf,
       codigo_natureza_operacao)
VALUES (97610, 97602, 0, '1A', '2', 18342, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day',
        9850.00, 1182.00, 0, 0, 9850.00, 9850.00, 5102)
ON CONFLICT DO NOTHING;
