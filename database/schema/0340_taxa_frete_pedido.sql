-- An order's freight to receive is, in manual freight mode, the load's rate per kg with its four
-- decimals: two places rounded 0.0850 to 0.09 and the shares shown by the freight grid drifted
-- from the amounts the calculation wrote. The view over the column is rebuilt around the change.
DROP VIEW IF EXISTS velmo_ven.v_pedido;

ALTER TABLE velmo_ven.pedido ALTER COLUMN valor_frete TYPE numeric(15,4);

CREATE VIEW velmo_ven.v_pedido AS
SELECT pe.sequencial_pedido, pe.numero_pedido, pe.codigo_empresa, pe.sequencial_romaneio, pe.codigo_cliente,
       pe.codigo_representante, pe.sequencial_categoria_pedido, pe.situacao, pe.valor_frete, pe.ordem_carregamento,
       en.fantasia, cp.descricao descricao_categoria
  FROM velmo_ven.pedido pe
  LEFT JOIN velmo_fin.cliente cl ON cl.codigo_cliente = pe.codigo_cliente
  LEFT JOIN velmo_ven.entidade en ON en.id_entidade = cl.id_entidade
  LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = pe.sequencial_categoria_pedido;
