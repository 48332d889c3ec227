-- Company 3's load 15201 (four days ago) also rides trip 216001, so the in-process panel's
-- "Viagem" tab of that load lists, beside CT-e 15201 to 15203: the paper CT 21601, which is only
-- printed (ticking it leaves "Imprime" and "Preview"), and CT-e 21602 of a category issued in
-- another system, which keeps "Cancela" whatever its kind allows. The categories are those of
-- the document-server panel's trip 988070.
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (216001, 3);
INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida)
VALUES (216001, 216001, 15201, 1520001);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, codigo_empresa, id_categoria_cte, chave_acesso, situacao,
       numero_documento, serie, especie, modelo, data_emissao, cfop, natureza_operacao, tipo_cte, tipo_servico, forma_emissao, fechado,
       remetente_id_entidade, destinatario_id_entidade, tomador_papel, valor_prestacao_servico_total, valor_receber, valor_total_carga,
       produto_predominante, numero_protocolo, data_autorizacao, nome_destinatario)
SELECT d.id, 216001, 216001, 3, d.categoria, d.chave, 'A', d.numero, '1', d.especie, d.modelo, r.data + interval '3 hours', 5353,
       'PRESTACAO DE SERVICO DE TRANSPORTE', 0, 0, 1, 1, 980001, 9331, 0, d.valor, d.valor, 4876.20, 'CARNE BOVINA RESFRIADA',
       d.protocolo, CASE WHEN d.protocolo IS NOT NULL THEN r.data + interval '4 hours' END, 'EMPORIO DAS CARNES LTDA'
  FROM velmo_ven.romaneio r
 CROSS JOIN (VALUES (216001, 21601, 'CT', '08', 988070, 640.00, CAST(NULL AS varchar), CAST(NULL AS varchar)),
                    (216002, 21602, 'CTE', '57', 988071, 910.00, '41261245678912000155570010000216021002160020', '141000002160021'))
       d(id, numero, especie, modelo, categoria, valor, chave, protocolo)
 WHERE r.sequencial_romaneio = 15201;
