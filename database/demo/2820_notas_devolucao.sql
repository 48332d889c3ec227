-- Customer returns to print as entry notes on the Dromesk forms: returns 28201 to 28206 of the
-- Pantanal plants (company 4, and its Meskor plant, company 5), not yet printed (28201, 28204,
-- 28205), printed (28202) and cancelled (28203), and one whose entry note is cancelled (28206).
-- They take back goods of copies of company 4's note 20801: 28201 to 28212 of company 4, 28213 of
-- company 5, with promotional, conceded and special discounts on 28201; return 28204 refers to
-- twelve notes. Rural property 2820 serves the screens that name one. The Meskor plant is not one
-- of the session's companies: it only prints.
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep, id_pais, codigo_cidade, endereco,
                               numero, bairro, inscricao_estadual)
VALUES (5, 'Frigorífico Pantanal Unidade Meskor Ltda', 'FRIG', '56.789.123/0002-99', 'PR', '85812-000', 1, 1,
        'Rodovia BR 277', 'KM 591', 'Distrito Industrial', '9087654323')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cep, cidade, uf, inscricao_produtor)
VALUES (2820, 'Fazenda Santa Rita', 'Estrada da Fazenda Santa Rita KM 8', NULL, '85800-000', 'Cascavel', 'PR', '123.456.789-0');

INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome)
VALUES (1202, 'E', 'DEVOLUCAO DE VENDA', 'DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO')
ON CONFLICT DO NOTHING;

CREATE TEMP TABLE demo_dev_nota ON COMMIT DROP AS
  SELECT n.*, g AS demo_g FROM velmo_mat.nota_saida n, generate_series(1, 13) g WHERE n.sequencial_nota_saida = 20801;
-- Numbers of a series of their own, below the companies' last ones: billing numbers on as before.
UPDATE demo_dev_nota SET sequencial_nota_saida = 28200 + demo_g, nota_saida = 400 + demo_g, serie = '282', id_nota_fiscal = NULL,
       codigo_empresa = CASE WHEN demo_g = 13 THEN 5 ELSE 4 END, situacao = 'I',
       data_emissao = TIMESTAMP '2026-12-15 08:00:00' - (13 - demo_g) * INTERVAL '1 day';
ALTER TABLE demo_dev_nota DROP COLUMN demo_g;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_dev_nota;

INSERT INTO velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor, tipo, percentual)
SELECT nextval('velmo_mat.sq_nota_saida_desconto'), 28201, v, t, p
  FROM (VALUES (30, 'PR', 12.5), (10, 'CO', 5), (5, 'ES', 1)) d(v, t, p);

INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada,
       codigo_cliente, situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto,
       peso_liquido, tipo_frete, sequencial_transportadora, observacoes, placa_veiculo)
SELECT 28200 + g, CASE WHEN g IN (3, 5) THEN 5 ELSE 4 END, 5100 + g, TIMESTAMP '2026-12-16 00:00:00',
       TIMESTAMP '2026-12-16 00:00:00', n.codigo_cliente, CASE WHEN g = 6 THEN 'C' ELSE 'D' END, 189.00, 189.00, 0, 0,
       'CAIXA', 31.5, 30, 'C', n.sequencial_transportadora,
       CASE WHEN g = 1 THEN E'Devolução por avaria no transporte.\r\nMercadoria recolhida pelo próprio cliente.' END,
       'ABC1D23'
  FROM velmo_mat.nota_saida n, generate_series(1, 6) g WHERE n.sequencial_nota_saida = 20801;

INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT 2820000 + g * 10 + t, 28200 + g, t, 1, 1202, CASE t WHEN 1 THEN 189.00 ELSE 0 END, CASE t WHEN 1 THEN 12 ELSE 0 END,
       CASE t WHEN 1 THEN 22.68 ELSE 0 END
  FROM generate_series(1, 6) g, generate_series(1, 2) t;

INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, situacao,
       numero_nota_entrada, quantidade_devolvida, especie_volumes, peso_bruto, peso_liquido)
SELECT 28200 + g, 28200 + g, n.codigo_cliente, CASE g WHEN 2 THEN 'I' WHEN 3 THEN 'C' END,
       CASE WHEN g = 2 THEN 5102 END, 3, 'CAIXA', 31.5, 30
  FROM velmo_mat.nota_saida n, generate_series(1, 6) g WHERE n.sequencial_nota_saida = 20801;

-- Three products of the note each return takes back (company 5's returns from its own note).
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, sequencial_nota_saida,
       sequencial_produto, codigo_unidade_medida, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT 2820000 + g * 10 + i.r, 28200 + g, CASE WHEN g IN (3, 5) THEN 28213 ELSE 28201 END, i.sequencial_produto,
       i.codigo_unidade_medida, 1, 10.5, 18
  FROM (SELECT s.sequencial_produto, s.codigo_unidade_medida, row_number() OVER (ORDER BY s.id_item_saida_produto) AS r
          FROM velmo_ven.item_saida_produto s WHERE s.sequencial_nota_saida = 20801) i,
       generate_series(1, 6) g
 WHERE i.r <= 3;

-- Return 28204 refers to twelve notes.
INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT nextval('velmo_ven.sq_devolucao_cliente_nota'), 28204, 28200 + g FROM generate_series(1, 12) g
ON CONFLICT DO NOTHING;
