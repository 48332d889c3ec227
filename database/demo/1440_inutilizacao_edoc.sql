-- The number voiding dialog: two NF-e ranges voided by companies 1 and 3, and company 1's series
-- of service notes with one voided NFS-e range.
INSERT INTO velmo_ven.parametros (codigo_empresa) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM velmo_ven.parametros WHERE codigo_empresa = 1);
UPDATE velmo_ven.parametros SET serie_nfse = '900' WHERE codigo_empresa = 1 AND serie_nfse IS NULL;

INSERT INTO velmo_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final, motivo,
       usuario_criacao, data_criacao, numero_protocolo, indicador_operacao)
VALUES (nextval('velmo_mat.sq_inutilizacao_nfe'), 1, '1', 31250, 31252, 'Numeração pulada por falha na impressora fiscal',
        'VELMO', TIMESTAMP '2026-12-10 08:30:00', '141260000031250', 1),
       (nextval('velmo_mat.sq_inutilizacao_nfe'), 1, '900', 412, 412, 'RPS emitida em duplicidade no faturamento',
        'VELMO', TIMESTAMP '2026-12-12 14:05:00', '141260000000412', 1),
       (nextval('velmo_mat.sq_inutilizacao_nfe'), 3, '1', 31280, 31280, 'Nota de entrada de gado digitada em duplicidade',
        'VELMO', TIMESTAMP '2026-12-14 10:15:00', '141260000031280', 0);
