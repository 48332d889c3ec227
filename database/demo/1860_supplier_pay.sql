-- The payment supplier on the demo's load 9331 (company 3): its customer's credit is analysed
-- by the supplier, which bills FS-DA notes still in processing, and each of the load's orders
-- carries the supplier's transaction, so a send of the load writes the supplier's lines.
INSERT INTO velmo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda)
VALUES (9331, 'Supplier Pay', 1) ON CONFLICT DO NOTHING;
UPDATE velmo_fin.cliente SET forma_analise_credito = 2, id_tipo_analise_credito = 9331 WHERE codigo_cliente = 9331;
UPDATE velmo_ven.pedido SET supplier_codigo_transacao = 'SP-' || CAST(numero_pedido AS varchar)
 WHERE sequencial_pedido IN (9331, 9332, 9333);
INSERT INTO velmo_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto)
SELECT 3, 0 WHERE EXISTS (SELECT 1 FROM velmo_fis.empresa WHERE codigo_empresa = 3) ON CONFLICT DO NOTHING;
