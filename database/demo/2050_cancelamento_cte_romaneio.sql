-- The authorised CT-e 96831 of company 2 ("M") carries note 9683 of billed load 9681: opening the
-- document-server panel on that load shows it on the "Viagem" tab, ready for "Cancela" at the
-- demo's document server.
INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida)
SELECT 96831, 96831, ns.sequencial_pedido, ns.sequencial_nota_saida FROM velmo_mat.nota_saida ns WHERE ns.sequencial_nota_saida = 9683;
UPDATE velmo_fis.cte SET id_cte_viagem_pedido = 96831, especie = 'CTE', id_entidade_emit = 988001, id_categoria_cte = 988001,
       remetente_id_entidade = 988001, destinatario_id_entidade = 988002, tomador_papel = 3, valor_prestacao_servico_total = 980.00,
       data_emissao = (SELECT r.data FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 9681)
 WHERE id_cte = 96831;
