-- Company 2's document-server login and the printers the server knows (the first is the
-- server's own), so the document-server panel loads its parameters on the demo.
UPDATE velmo_nfe.parametros
   SET edoc_senha = 'demo-edoc', impressoras_edoc = 'Padrão do servidor;Laser Faturamento;Matricial Expedição'
 WHERE codigo_empresa = 2;
