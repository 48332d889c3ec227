-- The purchase-note list of company 1: one note per situation over the last 90 days (4270 to
-- 4279), 4278 closed long ago with an access key, 4279 open but
-- entered 80 days ago (out of the list's first period).
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario,
       codigo_indice, codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias,
       valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual,
       tipo_documentos_relacionados, chave_acesso)
SELECT s.seq, 1, s.seq, '1', 'NFe', date_trunc('day', velmo.sysdate()) - make_interval(days => s.dias + 1),
       date_trunc('day', velmo.sysdate()) - make_interval(days => s.dias), 2501, 2701, s.situacao, 'M', 2501, 1, '55', 2701,
       100 + s.seq % 100, 0, 0, 0, 100 + s.seq % 100, 0, 0, 'C', 'N', s.importada, 0, 'NE', s.chave
  FROM (VALUES (4270, 'A', 5, 0, NULL), (4271, 'D', 12, 0, NULL), (4272, 'V', 20, 0, NULL), (4273, 'O', 28, 0, NULL),
               (4274, 'L', 35, 0, NULL), (4275, 'C', 8, 0, NULL), (4276, 'R', 15, 0, NULL), (4277, 'F', 22, 0, NULL),
               (4278, 'F', 88, 1, '35240112345678000190550010000042781000042780'), (4279, 'A', 80, 0, NULL))
       AS s(seq, situacao, dias, importada, chave);


-- A complementary freight CT-e of today on the "Multi CTe" tab, with its supplier document.
INSERT INTO velmo_fis.mde_consultaretorno (chave, codigo_empresa, dhemi, tipo_consulta, serie, nnf, situacao_nfe, valor_total,
       cnpj_emitente, nome_emitente, xml_download)
VALUES ('41261298765432000105570010000042801000042800', 1, date_trunc('day', velmo.sysdate()), 'CTe', 1, 4280, 'A', 96.40,
        '32456789000186', 'Expresso Frio Paraná Ltda', 'S');
INSERT INTO velmo_ven.multicte_complementar (id_multicte_complementar, integrado, protocolo_integracao, cte_numero, cte_serie,
       cte_chave_acesso, cte_data_emissao, cte_situacao)
VALUES (4280, 1, 4280, 4280, 1, '41261298765432000105570010000042801000042800', date_trunc('day', velmo.sysdate()), 'A');
