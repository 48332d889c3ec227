-- Company 3 prints the commitment term from the in-process panel's load tab with the demo's
-- template 1900, as company 2 does from the document-server panel.
UPDATE velmo_ven.parametros SET id_documento_termo_compromisso = 1900 WHERE codigo_empresa = 3;
