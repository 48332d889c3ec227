-- The certificate and transit-guide screen of the main job: an issued stand-alone note of the
-- plant with three products (two edible), and the company's defaults for the screen.
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, especie, serie, situacao,
       data_emissao, marca)
VALUES (8301, 98301, 1, 2, 'NFE', '1', 'I', date_trunc('day', velmo.sysdate()), 'VALE');
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao, unidade,
       quantidade, peso, valor_unitario, valor_total)
VALUES (83011, 8301, 1001, 'ALCATRA BOVINA RESFRIADA', 'CX', 12, 298.400, 32.9000, 9817.36),
       (83012, 8301, 1002, 'PICANHA BOVINA RESFRIADA', 'CX', 6, 121.750, 54.5000, 6635.38),
       (83013, 8301, 1003, 'CONTRAFILE BOVINO RESFRIADO', 'CX', 4, 88.200, 41.2000, 3633.84);
UPDATE velmo_ven.produto SET comestivel = 1 WHERE codigo_produto IN (1001, 1002);
UPDATE velmo_ven.produto SET comestivel = 0 WHERE codigo_produto = 1003;
UPDATE velmo_ven.parametros SET serie_certificado = 1, graus_certificado = 0, vias_certificado = 3, informar_numero_sif = 0,
       imprime_dados_certificado = 0
 WHERE codigo_empresa = 1;
