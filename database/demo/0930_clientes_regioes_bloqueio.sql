-- The demo as a clerk meets it: every customer sells in a sales region (the order detail refuses
-- an order whose customer has none, and the item-entry orders 24521, 24661 and 24662 take their
-- customer's), and no customer shows "LIBERADO" while its last blocking row blocks it: Gaúcha do
-- Sul (4), the customer of those orders and of order 20205, was released again yesterday; the
-- blocked customer of the butcher distribution is Açougue Pontal (9), shown as blocked.
UPDATE velmo_fin.cliente SET sequencial_regiao_venda = CASE WHEN uf = 'SP' THEN 3 WHEN codigo_cidade = 2 THEN 2 ELSE 1 END
 WHERE sequencial_regiao_venda IS NULL;
UPDATE velmo_ven.pedido p SET sequencial_regiao_venda = c.sequencial_regiao_venda
  FROM velmo_fin.cliente c
 WHERE c.codigo_cliente = p.codigo_cliente AND p.sequencial_regiao_venda IS NULL AND p.sequencial_pedido IN (4521, 4661, 4662);
INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES
  (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 4, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day', 'L');

INSERT INTO velmo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (3, 'BLOQUEADO') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.cliente
SELECT (jsonb_populate_record(NULL::velmo_fin.cliente, to_jsonb(c) || jsonb_build_object(
         'codigo_cliente', 9, 'razao_social', 'Açougue Pontal Ltda', 'nome_fantazia', 'Pontal',
         'cgc', '12.345.987/0001-65', 'inscricao_estadual', '9078901234', 'sequencial_situacao_cliente', 3))).*
  FROM velmo_fin.cliente c WHERE c.codigo_cliente = 2;
INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (9, 2);
INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES
  (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 9, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '3 days', 'B');
