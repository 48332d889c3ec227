-- Title 9612 (D9612-1, open) is the demo's source of a complementary or substitute title: it
-- carries bank 237's account, so the dialog proposes D9612-2 on that account and the generation
-- passes the account check; company 1 splits instalments at "-".
UPDATE velmo_fin.titulo_receber SET sequencial_conta_corrente = 4701
 WHERE sequencial_titulo_receber = 9612 AND sequencial_conta_corrente IS NULL
   AND EXISTS (SELECT 1 FROM velmo_fin.conta_corrente WHERE sequencial_conta_corrente = 4701);
UPDATE velmo_fin.parametros SET separador_sufixo_parcela = '-'
 WHERE codigo_empresa = 1 AND separador_sufixo_parcela IS NULL;
