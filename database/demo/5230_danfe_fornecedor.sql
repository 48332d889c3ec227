-- Company 1 asks the demo's document server (127.0.0.1:18952) for its suppliers' DANFE with the
-- purchasing login, so "&DANFE" on the supplier-XML import screen opens the document's PDF.
INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador)
VALUES (1, '127.0.0.1', 18952, 'DEMO', 'compras', 'demo-compras', '|')
ON CONFLICT (codigo_empresa) DO UPDATE
   SET edoc_host = COALESCE(velmo_nfe.parametros.edoc_host, EXCLUDED.edoc_host),
       edoc_porta = COALESCE(velmo_nfe.parametros.edoc_porta, EXCLUDED.edoc_porta),
       edoc_grupo = COALESCE(velmo_nfe.parametros.edoc_grupo, EXCLUDED.edoc_grupo),
       edoc_usuario = COALESCE(velmo_nfe.parametros.edoc_usuario, EXCLUDED.edoc_usuario),
       edoc_senha = COALESCE(velmo_nfe.parametros.edoc_senha, EXCLUDED.edoc_senha),
       edoc_delimitador = COALESCE(velmo_nfe.parametros.edoc_delimitador, EXCLUDED.edoc_delimitador);
