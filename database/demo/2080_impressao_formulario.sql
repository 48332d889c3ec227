-- Notes printed on pre-printed forms: company 4 issues no NF-e (its sales parameter utiliza_nfe is
-- 0) and opens the document-server panel, whose printing panel prints the three typed notes of its
-- billed load 20801 (notes 501 to 503, category "VENDA FORMULARIO") on the stored layout "NOTA
-- FORMULARIO" (number, recipient, items, total in words), on an 18 x 18 cm form. The category
-- "VENDA EXPORT" has no layout. The load is of two days ago, so the lists of today and yesterday
-- stay as they were.
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep, id_pais, codigo_cidade, endereco,
                               numero, bairro, inscricao_estadual)
VALUES (4, 'Frigorífico Pantanal Ltda', 'FRIG', '56.789.123/0001-08', 'PR', '85812-000', 1, 1, 'Rodovia BR 277', 'KM 590',
        'Distrito Industrial', '9087654321');
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES ('VELMO_LOGIN', 4) ON CONFLICT DO NOTHING;

CREATE TEMP TABLE demo_form_parametros ON COMMIT DROP AS SELECT * FROM velmo_ven.parametros WHERE codigo_empresa = 2;
UPDATE demo_form_parametros SET codigo_empresa = 4, utiliza_nfe = 0;
INSERT INTO velmo_ven.parametros SELECT * FROM demo_form_parametros;
CREATE TEMP TABLE demo_form_parametros_nfe ON COMMIT DROP AS SELECT * FROM velmo_nfe.parametros WHERE codigo_empresa = 2;
UPDATE demo_form_parametros_nfe SET codigo_empresa = 4;
INSERT INTO velmo_nfe.parametros SELECT * FROM demo_form_parametros_nfe;

SELECT setval('velmo_fis.sq_layout_nota_fiscal', GREATEST(2080, (SELECT last_value FROM velmo_fis.sq_layout_nota_fiscal)));
INSERT INTO velmo_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (2080, 'NOTA FORMULARIO',
   '{"larguraPapelMm": 180, "alturaPapelMm": 180, "margemMm": 5, "bandas": ['
   '{"tipo": "Titulo", "nome": "Cabecalho", "altura": 96, "elementos": ['
   '{"tipo": "Rotulo", "nome": "Titulo", "left": 0, "top": 0, "width": 300, "height": 20, "texto": "NOTA FISCAL", "negrito": true, "tamanhoFonte": 14},'
   '{"tipo": "Campo", "nome": "Numero", "left": 400, "top": 0, "width": 240, "height": 20, "campo": "NUMERO_DOCUMENTO", "texto": "Nº "},'
   '{"tipo": "Campo", "nome": "Destinatario", "left": 0, "top": 28, "width": 640, "height": 17, "campo": "NOME_DEST", "texto": "Destinatário: "},'
   '{"tipo": "Campo", "nome": "Documento", "left": 0, "top": 46, "width": 300, "height": 17, "campo": "CNPJ_CPF_DEST", "texto": "CNPJ/CPF: "},'
   '{"tipo": "Campo", "nome": "Endereco", "left": 0, "top": 64, "width": 640, "height": 17, "campo": "PONTO_CHEGADA", "texto": "Endereço: "}]},'
   '{"tipo": "Detalhe", "nome": "Detalhe", "altura": 4, "elementos": [],'
   '"subRelatorios": [{"nome": "RBpp_ItemNota", "bandas": ['
   '{"tipo": "Detalhe", "nome": "Itens", "altura": 17, "elementos": ['
   '{"tipo": "Campo", "nome": "Codigo", "left": 0, "top": 0, "width": 60, "height": 17, "campo": "CODIGO_PRODUTO"},'
   '{"tipo": "Campo", "nome": "Descricao", "left": 64, "top": 0, "width": 330, "height": 17, "campo": "DESC_ITEM"},'
   '{"tipo": "Campo", "nome": "Unitario", "left": 400, "top": 0, "width": 100, "height": 17, "campo": "VALOR_UNITARIO", "alinhamento": 2},'
   '{"tipo": "Campo", "nome": "Total", "left": 520, "top": 0, "width": 120, "height": 17, "campo": "TOTAL_ITEM", "alinhamento": 2}]}]}]},'
   '{"tipo": "Sumario", "nome": "Totais", "altura": 60, "elementos": ['
   '{"tipo": "Campo", "nome": "ValorTotal", "left": 400, "top": 4, "width": 240, "height": 17, "campo": "VALOR_TOTAL", "texto": "Total: ", "formato": "#,##0.00"},'
   '{"tipo": "Memo", "nome": "Extenso", "left": 0, "top": 24, "width": 640, "height": 17, "campo": "VALOR_TOTAL_EXTENSO"},'
   '{"tipo": "Campo", "nome": "Rodape", "left": 0, "top": 42, "width": 640, "height": 17, "campo": "RODAPE", "tamanhoFonte": 8}]}]}');

-- The demo's invoice layout reads the items' own columns.
UPDATE velmo_fis.layout_nota_fiscal SET layout = replace(layout, '"campo": "SEQUENCIAL_PRODUTO"', '"campo": "CODIGO_PRODUTO"')
 WHERE id_layout_nota_fiscal = 6001;

CREATE TEMP TABLE demo_form_categoria ON COMMIT DROP AS
SELECT c.*, n.novo, n.nome, n.layout FROM velmo_ven.categoria_pedido c
 CROSS JOIN (VALUES (2081, 'VENDA FORMULARIO', 2080), (2082, 'VENDA EXPORT', NULL)) n(novo, nome, layout)
 WHERE c.sequencial_categoria_pedido = 1;
UPDATE demo_form_categoria SET sequencial_categoria_pedido = novo, descricao = nome, id_layout_nota_fiscal = layout;
ALTER TABLE demo_form_categoria DROP COLUMN novo, DROP COLUMN nome, DROP COLUMN layout;
INSERT INTO velmo_ven.categoria_pedido SELECT * FROM demo_form_categoria;

CREATE TEMP TABLE demo_form_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9681;
UPDATE demo_form_romaneio
   SET sequencial_romaneio = 20801, codigo_empresa = 4,
       data = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '8 hours',
       data_saida = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '8 hours',
       observacoes = 'Romaneio faturado em formulário';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_form_romaneio;

CREATE TEMP TABLE demo_form_pedido ON COMMIT DROP AS
SELECT p.*, n.novo FROM velmo_ven.pedido p
  JOIN (VALUES (9681, 20801), (9682, 20802), (9681, 20803)) n(origem, novo) ON n.origem = p.sequencial_pedido;
UPDATE demo_form_pedido SET sequencial_pedido = novo, numero_pedido = 208000 + novo - 20800, codigo_empresa = 4,
       sequencial_romaneio = 20801, sequencial_categoria_pedido = 2081;
ALTER TABLE demo_form_pedido DROP COLUMN novo;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_form_pedido;
-- The orders' items, as the billed load of the workspace has them.
CREATE TEMP TABLE demo_form_item_pedido ON COMMIT DROP AS
SELECT ip.*, n.novo, row_number() OVER (ORDER BY n.novo, ip.sequencial_item_pedido) AS linha FROM velmo_ven.item_pedido ip
  JOIN (VALUES (9681, 20801), (9682, 20802), (9681, 20803)) n(origem, novo) ON n.origem = ip.sequencial_pedido;
UPDATE demo_form_item_pedido SET sequencial_item_pedido = 2080000 + linha, sequencial_pedido = novo;
ALTER TABLE demo_form_item_pedido DROP COLUMN novo, DROP COLUMN linha;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_form_item_pedido;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie,
       nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, natureza_operacao, finalidade_emissao, usuario_criacao,
       data_criacao)
SELECT n.id, 4, 'D', 1, n.numero, 'NF', '1', c.razao_social, r.data + interval '1 hour', 1, 'A', n.id,
       '5101 VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 'VELMO', r.data + interval '1 hour' + (n.id - 20800) * interval '1 second'
  FROM (VALUES (20801, 501), (20802, 502), (20803, 503)) n(id, numero)
  JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.id
  JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = 20801;

CREATE TEMP TABLE demo_form_nota ON COMMIT DROP AS
SELECT ns.*, n.novo FROM velmo_mat.nota_saida ns
  JOIN (VALUES (9681, 20801), (9682, 20802), (9681, 20803)) n(origem, novo) ON n.origem = ns.sequencial_nota_saida;
UPDATE demo_form_nota d SET sequencial_nota_saida = novo, nota_saida = 500 + novo - 20800, serie = '1', codigo_empresa = 4,
       sequencial_pedido = novo, sequencial_romaneio = 20801, id_nota_fiscal = novo, sequencial_categoria_pedido = 2081,
       data_saida = (SELECT r.data FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 20801) + interval '1 hour',
       data_emissao = (SELECT r.data FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 20801) + interval '1 hour';
ALTER TABLE demo_form_nota DROP COLUMN novo;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_form_nota;

-- Two items a note, billed by weight; the note's totals follow them.
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
       valor_unitario, valor_total, tipo_unidade_medida, codigo_unidade_medida, codigo_situacao_tributaria, aliquota_icms, base_icms,
       valor_icms)
SELECT n.id * 10 + k, n.id, k + (n.id - 20801), 8 + k, q.peso, q.preco, round(q.peso * q.preco, 2), 'P', 'KG', '00', 12,
       round(q.peso * q.preco, 2), round(q.peso * q.preco * 0.12, 2)
  FROM (VALUES (20801), (20802), (20803)) n(id)
 CROSS JOIN generate_series(1, 2) k
 CROSS JOIN LATERAL (SELECT CAST(120 + 15 * k + (n.id - 20800) AS numeric(15,3)) AS peso,
                            CAST(38.90 + 4 * k AS numeric(15,2)) AS preco) q;
UPDATE velmo_mat.nota_saida ns
   SET total_produtos = i.total, valor_total = i.total, peso_liquido = i.peso, peso_bruto = round(i.peso * 1.02, 3)
  FROM (SELECT sequencial_nota_saida, sum(valor_total) AS total, sum(peso) AS peso FROM velmo_ven.item_saida_produto
         WHERE sequencial_nota_saida BETWEEN 20801 AND 20803 GROUP BY 1) i
 WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida;
