-- The e-document factory on the demo: company 2 issues through the document server (messenger
-- "M", the demo's fake server on 127.0.0.1:18952), beside company 3, which issues in the process
-- ("N"). The billing screen's e-document action on company 2's billed loads (10, 14) opens the
-- document-server panel.
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_delimitador,
       identificacao_ambiente_nfe)
VALUES (2, 'M', '127.0.0.1', 18952, 'DEMO', 'faturamento', '|', 2)
ON CONFLICT (codigo_empresa) DO UPDATE SET mensageiro = 'M', edoc_host = EXCLUDED.edoc_host, edoc_porta = EXCLUDED.edoc_porta;
