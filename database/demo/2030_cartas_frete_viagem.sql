-- Trip 152001 of company 3 gets two more CT-e beside 15201: 15202, authorised, whose carrier's
-- letter has no CIOT (a freight letter: with the company's header rule its issuer block and
-- labels are left out), and 15203 of a manual CT-e category, whose supply order prints nothing
-- ("Não foi Encontrado Dados para a Impressão!" when it is the only one ticked).
INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (203001, 'CT-E MANUAL', 1);

CREATE TEMP TABLE demo_cf_cte ON COMMIT DROP AS SELECT * FROM velmo_fis.cte WHERE id_cte = 152001;
INSERT INTO demo_cf_cte SELECT * FROM velmo_fis.cte WHERE id_cte = 152001;
WITH n AS (SELECT ctid, row_number() OVER () AS i FROM demo_cf_cte)
UPDATE demo_cf_cte c
   SET id_cte = 152001 + n.i, numero_documento = 15201 + n.i,
       id_categoria_cte = CASE n.i WHEN 2 THEN 203001 ELSE c.id_categoria_cte END,
       chave_acesso = k.k43 || velmo_mat.digito_chave_nfe(k.k43),
       numero_protocolo = '14100000152001' || CAST(n.i AS varchar)
  FROM n CROSS JOIN LATERAL (SELECT '41261245678912000155570010000' || CAST(15201 + n.i AS varchar) || '100' || CAST(152001 + n.i AS varchar)
                                    AS k43) k
 WHERE c.ctid = n.ctid;
INSERT INTO velmo_fis.cte SELECT * FROM demo_cf_cte;

INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso, serie, numero, id_nota_fiscal)
SELECT 152001 + g, 152001 + g, d.modelo, d.chave_acesso, d.serie, d.numero, d.id_nota_fiscal
  FROM velmo_fis.cte_documento d CROSS JOIN generate_series(1, 2) g WHERE d.id_cte_documento = 152001;
INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
SELECT 152001 + g, 152001 + g, '01', 'PESO BRUTO', 280.0 FROM generate_series(1, 2) g;
INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf)
SELECT 152001 + g, 152001 + g, 'JOSE DA ESTRADA', '15200115201' FROM generate_series(1, 2) g;
INSERT INTO velmo_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, placa, uf)
SELECT 152001 + g, 152001 + g, 'V152', 'BRA2E19', 'PR' FROM generate_series(1, 2) g;

INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, subcontratado_frota_propria,
       subcontratado_adiantamento, registro_ciot, total_subcontratacao, valor_seguro, valor_pedagio, valor_inss, valor_sistsenat, valor_irrf,
       outros_descontos, valor_combinado, quantidade_entregue, percentual_tolerancia, tipo_tolerancia)
VALUES (nextval('velmo_fis.sq_cte_carta_frete'), 152002, 152001, 0, 150.00, NULL, 900.00, 6.25, 24.00, 99.00, 13.50, 0.00,
        0.00, 900.00, 280.000, 0.500, 'P');
