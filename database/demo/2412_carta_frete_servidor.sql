-- Company 2's authorised CT-e 8871 (trip 988070, on load 10's "Viagem" tab) was subcontracted to
-- Transportes Rápido Norte (entity 152001): its freight letter, without CIOT, is what the CT-e
-- tab's "Documentos" of the document-server panel offers and prints.
INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, subcontratado_frota_propria,
       subcontratado_adiantamento, registro_ciot, total_subcontratacao, valor_seguro, valor_pedagio, valor_inss, valor_sistsenat, valor_irrf,
       outros_descontos, valor_combinado, quantidade_entregue, percentual_tolerancia, tipo_tolerancia)
VALUES (nextval('velmo_fis.sq_cte_carta_frete'), 988071, 152001, 0, 200.00, NULL, 1250.00, 8.40, 31.20, 137.50, 18.75, 0.00,
        0.00, 1250.00, 1520.000, 0.500, 'P');
