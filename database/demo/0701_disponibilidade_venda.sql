-- Today's sales availability of the plant: three products allotted to the first sales region,
-- one of them sold out beyond its allotment, and the order print model of the companies (the stock
-- screen shows them where the company works under the region filter).
INSERT INTO velmo_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data)
VALUES (7011, 1, date_trunc('day', velmo.sysdate()));
INSERT INTO velmo_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)
VALUES (70111, 7011, 1), (70112, 7011, 2), (70113, 7011, 3);
INSERT INTO velmo_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda, quantidade_inicial,
       quantidade_realocada, vendido)
SELECT d.id, r.sequencial_regiao_venda, d.inicial, d.realocada, d.vendido
  FROM (VALUES (70111, 1200.000, 150.000, 830.500), (70112, 800.000, NULL, 812.000), (70113, 450.000, 50.000, 120.250))
       d(id, inicial, realocada, vendido)
 CROSS JOIN (SELECT min(sequencial_regiao_venda) sequencial_regiao_venda FROM velmo_fin.regiao_venda) r;
