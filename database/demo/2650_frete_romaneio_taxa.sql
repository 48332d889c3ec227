-- The demo's loads carried their freight rate per kg (0.0850) in the load's freight to pay. The
-- rate goes where the load's freight screen reads it, and the freight to pay becomes what the
-- orders pay at that rate, as the manual calculation stores it (nothing without a vehicle); the
-- orders get their own shares when the screen calculates the freight.
UPDATE velmo_ven.romaneio ro
   SET valor_frete_tabela = ro.valor_frete,
       valor_frete = CASE WHEN ro.codigo_veiculo IS NULL THEN 0 ELSE
         (SELECT COALESCE(SUM(velmo_ven.pkg_romaneio__frete_pedido(ro.valor_frete, COALESCE(e.capacidade_carga, 0), t.peso,
                                                                   w.peso_bruto, p.despesa_adicional)), 0)
            FROM velmo_ven.pedido p
            JOIN velmo_ven.v_peso_pedido w ON w.sequencial_pedido = p.sequencial_pedido
           CROSS JOIN (SELECT COALESCE(SUM(x.peso_bruto), 0) peso FROM velmo_ven.v_peso_pedido x
                        WHERE x.sequencial_romaneio = ro.sequencial_romaneio) t
           WHERE p.sequencial_romaneio = ro.sequencial_romaneio) END
  FROM velmo_ven.romaneio r
  LEFT JOIN velmo_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo
 WHERE r.sequencial_romaneio = ro.sequencial_romaneio
   AND ro.valor_frete = 0.0850 AND ro.valor_frete_tabela IS NULL AND ro.data_fechamento_frete IS NULL;
