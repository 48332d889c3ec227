-- A freight note of the demo carrier Transportadora Rodo Sul (as supplier 2910): the carrier's
-- rule set pays it in three instalments of 30, 30 and 40 % at 0, 30 and 60 days after the entry,
-- the first approved, and the configuration closes freight financially, so "Fin&anceiro" of
-- note 2910 (CT-e 48213, 1.500,00, open) adds the three instalments at once.
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc)
VALUES (2910, 21, 'Transportadora Rodo Sul Ltda', 'J', '21345678000186') ON CONFLICT (codigo_fornecedor) DO NOTHING;
UPDATE velmo_ven.transportadora SET id_transp_parametros_regras = 2910, criterio_aprovacao_parcelas = 'S'
 WHERE sequencial_transportadora = 1;
INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento)
VALUES (2910, 1, 30, 0), (2910, 2, 30, 30), (2910, 3, 40, 60) ON CONFLICT DO NOTHING;
UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1;
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, frete, sequencial_especie_titulo)
VALUES (2910, 'Frete sobre Compras', 1, 1, 25502) ON CONFLICT (id_categoria_nota_entrada) DO NOTHING;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_indice, codigo_modelo_documento,
       total_produtos, desconto_valor, despesas_acessorias, valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete,
       conferida, importada, rateio_manual, tipo_documentos_relacionados)
VALUES (2910, 1, 48213, '1', 'CTE', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 2910, 2910, 'A', 'M', 1, '57', 0, 0, 0, 1500.00, 1500.00, 0,
        1500.00, 'C', 'N', 0, 0, 'NE')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
