-- The transport-management integration of the main job: company 1's API at the demo's fake
-- service (127.0.0.1:18951; scripts/run starts it with this token), its seven logged resources
-- and its branch code at the service; load 13 integrated and in transport, both orders with an
-- authorised freight CT-e and the load with an authorised manifest. Load 11 is not yet sent.
INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, token)
VALUES (9151, 'MultiCTe', 'http://127.0.0.1:18951/SGT.WebService', 'demo-multicte');
INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome)
SELECT 9151 * 10 + n, 9151, r
  FROM (VALUES (1, 'AdicionarCarga'), (2, 'EnviarArquivoXMLNFe'), (3, 'IntegrarNotasFiscais'), (4, 'BuscarCTesPorCarga'),
               (5, 'BuscarMDFesPorCarga'), (6, 'SolicitarCancelamentoDaCarga'), (7, 'ConsultarDetalhesCancelamentoDaCarga')) v(n, r);
UPDATE velmo_ven.parametros SET id_integracao_api_multi_cte = 9151, codigo_filial_integ_multi_cte = 12 WHERE codigo_empresa = 1;

INSERT INTO velmo_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao, situacao_carga_multicte,
       mdfe_numero, mdfe_serie, mdfe_chave_acesso, mdfe_data_emissao, mdfe_situacao)
VALUES (nextval('velmo_ven.sq_romaneio_multicte'), 13, 48213, 'EmTransporte', 310, 1,
        '41261212345678000195580010000003101000003106', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'A');
INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao,
       protocolo_integracao_carga, token_nf, cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao)
SELECT nextval('velmo_ven.sq_item_multicte'), 13, p, 1, 99000 + p, 48213, 'nf-demo-' || p, 7000 + p, 1,
       '41261298765432000105570010000' || lpad(CAST(7000 + p AS varchar), 7, '0') || '1000' || CAST(p AS varchar) || '0',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'A'
  FROM (VALUES (121), (122)) v(p);
