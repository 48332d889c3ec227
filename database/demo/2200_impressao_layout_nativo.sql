-- Notes printed on paper through the in-process panel: company 22 issues no NF-e (utiliza_nfe 0)
-- and opens the panel inside the process (messenger "N"). Its billed load 22001 holds three typed
-- notes (601 to 603): 601 and 603 of "VENDA FORMULARIO" print on the layout "NOTA FORMULARIO",
-- 602 of "VENDA EXPORTACAO" on its own layout "NOTA EXPORTACAO". Copies of company 4's load 20801,
-- of two days ago like it.
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep, id_pais, codigo_cidade, endereco,
                               numero, bairro, inscricao_estadual)
VALUES (22, 'Frigorífico Campos Gerais Ltda', 'FRIG', '67.890.234/0001-22', 'PR', '84010-000', 1, 1, 'Rodovia PR 151', 'KM 12',
        'Distrito Industrial', '9087654322');
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES ('VELMO_LOGIN', 22) ON CONFLICT DO NOTHING;

CREATE TEMP TABLE demo_lay_parametros ON COMMIT DROP AS SELECT * FROM velmo_ven.parametros WHERE codigo_empresa = 4;
UPDATE demo_lay_parametros SET codigo_empresa = 22, utiliza_nfe = 0;
INSERT INTO velmo_ven.parametros SELECT * FROM demo_lay_parametros;
CREATE TEMP TABLE demo_lay_parametros_nfe ON COMMIT DROP AS SELECT * FROM velmo_nfe.parametros WHERE codigo_empresa = 4;
UPDATE demo_lay_parametros_nfe SET codigo_empresa = 22, mensageiro = 'N';
INSERT INTO velmo_nfe.parametros SELECT * FROM demo_lay_parametros_nfe;

SELECT setval('velmo_fis.sq_layout_nota_fiscal', GREATEST(2200, (SELECT last_value FROM velmo_fis.sq_layout_nota_fiscal)));
INSERT INTO velmo_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout)
SELECT 2200, 'NOTA EXPORTACAO', replace(layout, '"texto": "NOTA FISCAL"', '"texto": "FACTURA DE EXPORTACION"')
  FROM velmo_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = 2080;

CREATE TEMP TABLE demo_lay_categoria ON COMMIT DROP AS SELECT * FROM velmo_ven.categoria_pedido WHERE sequencial_categoria_pedido = 2081;
UPDATE demo_lay_categoria SET sequencial_categoria_pedido = 2201, descricao = 'VENDA EXPORTACAO', id_layout_nota_fiscal = 2200;
INSERT INTO velmo_ven.categoria_pedido SELECT * FROM demo_lay_categoria;

CREATE TEMP TABLE demo_lay_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 20801;
UPDATE demo_lay_romaneio SET sequencial_romaneio = 22001, codigo_empresa = 22, observacoes = 'Romaneio impresso em formulário no painel';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_lay_romaneio;

CREATE TEMP TABLE demo_lay_pedido ON COMMIT DROP AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido BETWEEN 20801 AND 20803;
UPDATE demo_lay_pedido SET sequencial_pedido = sequencial_pedido + 1200, numero_pedido = numero_pedido + 12000, codigo_empresa = 22,
       sequencial_romaneio = 22001,
       sequencial_categoria_pedido = CASE WHEN sequencial_pedido = 20802 THEN 2201 ELSE 2081 END;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_lay_pedido;
CREATE TEMP TABLE demo_lay_item_pedido ON COMMIT DROP AS SELECT * FROM velmo_ven.item_pedido WHERE sequencial_pedido BETWEEN 20801 AND 20803;
UPDATE demo_lay_item_pedido SET sequencial_item_pedido = sequencial_item_pedido + 120000, sequencial_pedido = sequencial_pedido + 1200;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_lay_item_pedido;

CREATE TEMP TABLE demo_lay_nf ON COMMIT DROP AS SELECT * FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 20801 AND 20803;
UPDATE demo_lay_nf SET id_nota_fiscal = id_nota_fiscal + 1200, sequencial_nota = sequencial_nota + 1200, codigo_empresa = 22,
       numero_documento = numero_documento + 100, situacao = 'D';
INSERT INTO velmo_nfe.nota_fiscal SELECT * FROM demo_lay_nf;

CREATE TEMP TABLE demo_lay_nota ON COMMIT DROP AS SELECT * FROM velmo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 20801 AND 20803;
UPDATE demo_lay_nota SET sequencial_nota_saida = sequencial_nota_saida + 1200, nota_saida = nota_saida + 100, codigo_empresa = 22,
       sequencial_pedido = sequencial_pedido + 1200, sequencial_romaneio = 22001, id_nota_fiscal = id_nota_fiscal + 1200,
       sequencial_categoria_pedido = CASE WHEN sequencial_nota_saida = 20802 THEN 2201 ELSE 2081 END;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_lay_nota;

CREATE TEMP TABLE demo_lay_itens ON COMMIT DROP AS SELECT * FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 20801 AND 20803;
UPDATE demo_lay_itens SET id_item_saida_produto = id_item_saida_produto + 12000, sequencial_nota_saida = sequencial_nota_saida + 1200;
INSERT INTO velmo_ven.item_saida_produto SELECT * FROM demo_lay_itens;
