-- The freight CT-e the transport-management entry registered as received kept the integration's
-- situation letter: they are authorised CT-e, as the supplier-document list reads them.
UPDATE velmo_fis.mde_consultaretorno SET situacao_nfe = 'AUTORIZADA'
 WHERE situacao_nfe = 'A' AND webservice_retorno = 'Inserção Multi Cte';
