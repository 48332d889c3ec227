-- Supplier NF-e 4550 of "Frigorífico Campos Gerais" addressed to company 1, as the distribution
-- service announced it; its XML waits on company 1's XML server (database/demo/xml_servidor),
-- where the purchase-note browser's XML import fetches it by the key.
INSERT INTO velmo_fis.mde_consultaretorno (chave, codigo_empresa, dhemi, tipo_consulta, serie, nnf, situacao_nfe, valor_total,
       cnpj_emitente, nome_emitente, xml_download)
VALUES ('41261211222333000181550010000045501000045507', 1, TIMESTAMP '2026-12-28 09:30:00', 'NFe', 1, 4550, 'AUTORIZADA', 50.00,
        '11222333000181', 'Frigorífico Campos Gerais', 'N');
