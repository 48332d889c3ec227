-- The demo trip 936001 carries note 933101 of load 9331: opened from the billing screen's
-- e-document action on that load, the panel shows the trip tab with the trip's two CT-e in
-- typing. They go to the demo authority once the note is authorised (the load tab's send).
INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida)
VALUES (936001, 936001, 9331, 9331);
UPDATE velmo_fis.cte SET id_cte_viagem_pedido = 936001 WHERE id_cte IN (936001, 936002);
