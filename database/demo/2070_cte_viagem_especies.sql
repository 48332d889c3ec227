-- Company 2's trip 988070 rides load 10 with trip 988001 (the same order and note 117), so the
-- load's "Viagem" tab on the document-server panel also lists: CT-e 8871, authorised with its
-- cargo insured by the issuer and not yet endorsed; the conventional (paper) CT 8872, which is
-- only printed; CT-e 8873 of a category issued in another system, which may still be cancelled
-- here; and CT-e 8874, cancelled yesterday after its endorsement, whose endorsement cancellation
-- the insurer refused: every endorsement run offers it again while the insurer's five days last.
INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema)
VALUES (988070, 'CONHECIMENTO RODOVIARIO (PAPEL)', 1, 0),
       (988071, 'CT-E EMITIDO EM OUTRO SISTEMA', 0, 1);
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (988070, 2);
INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida)
VALUES (988070, 988070, 117, 1117);

INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, codigo_empresa, id_categoria_cte, id_entidade_emit, situacao,
       numero_documento, serie, especie, data_emissao, cfop, natureza_operacao, versao_modal, tipo_cte, tipo_servico, forma_emissao,
       fechado, remetente_id_entidade, destinatario_id_entidade, tomador_papel, valor_prestacao_servico_total, valor_receber,
       valor_total_carga, produto_predominante, usuario_criacao, chave_acesso, numero_protocolo, data_autorizacao, data_cancelamento,
       arquivo_cte)
SELECT d.id, 988070, 988070, 2, d.categoria, 988001, d.situacao, d.numero, '2', d.especie,
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - d.dias * interval '1 day' + interval '10 hours', 5353,
       'PRESTACAO DE SERVICO DE TRANSPORTE', '4.00', 0, 0, 1, 1, 988001, 988002, 3, d.valor, d.valor, d.carga, 'CARNE BOVINA RESFRIADA',
       'VELMO', d.chave, d.protocolo,
       CASE WHEN d.protocolo IS NOT NULL THEN CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - d.dias * interval '1 day' + interval '10 hours 5 minutes' END,
       CASE WHEN d.situacao = 'C' THEN CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day' + interval '15 hours' END,
       CASE WHEN d.protocolo IS NOT NULL THEN '<cteProc versao="4.00"><CTe><infCte Id="CTe' || d.chave || '"/></CTe></cteProc>' END
  FROM (VALUES (988071, 8871, 'CTE', 988001, 'A', 0, 1480.00, 31600.00,
                '35' || to_char(velmo.sysdate(), 'YYMM') || '23456789000195570020000088711000880710', '135260000988071'),
               (988072, 8872, 'CT', 988070, 'A', 0, 640.00, 12400.00, CAST(NULL AS varchar), CAST(NULL AS varchar)),
               (988073, 8873, 'CTE', 988071, 'A', 1, 910.00, 18300.00,
                '35' || to_char(velmo.sysdate(), 'YYMM') || '23456789000195570020000088731000880730', '135260000988073'),
               (988074, 8874, 'CTE', 988001, 'C', 2, 1220.00, 26100.00,
                '35' || to_char(velmo.sysdate(), 'YYMM') || '23456789000195570020000088741000880740', '135260000988074'))
       d(id, numero, especie, categoria, situacao, dias, valor, carga, chave, protocolo);

-- 8871 waits for its endorsement; 8874 was endorsed when authorised, and its cancellation came
-- back refused, so it stays pending.
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, apolice, valor_carga, situacao_averbacao,
       origem_averbacao, numero_averbacao, xml_retorno_averbacao, usuario_averbacao, data_averbacao)
VALUES (988071, 988071, 988001, 4, 'AP-988001', 31600.00, NULL, NULL, NULL, NULL, NULL, NULL),
       (988074, 988074, 988001, 4, 'AP-988001', 26100.00, 'P', 'A', '06409880740000001',
        '<Resposta><AVERBADO><NUMDOC>8874</NUMDOC><PROTOCOLO><PROTOCOLONUMERO>06409880740000001</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Resposta>',
        'VELMO', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '10 hours 6 minutes');
-- The trip's order carries the same insurer, so an endorsement numbers it too.
INSERT INTO velmo_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora)
VALUES (988070, 988070, 988001);
