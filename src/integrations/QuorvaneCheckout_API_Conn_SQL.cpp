#include "integrations/QuorvaneCheckout_API_Conn_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

// A resource of the service whose id is :ID_INTEGRACAO_API, by its name without regard to case.
#define RECURSO_DO_SERVICO                                                                                  \
    "  FROM VELMO_MAT.INTEGRACAO_RECURSO R "                                                                \
    "  JOIN VELMO_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API "                       \
    " WHERE A.ID_INTEGRACAO_API = CAST(:ID_INTEGRACAO_API AS numeric) "                                     \
    "   AND UPPER(R.NOME) = UPPER(CAST(:RECURSO AS varchar)) "

const char Checkout_RecursoHabilitado_SQL[] =
    "SELECT 1 " RECURSO_DO_SERVICO " AND COALESCE(A.URL, '') <> '' LIMIT 1";
const char Checkout_RetornaNomeServico_SQL[] =
    "SELECT COALESCE(NULLIF(R.STORED_PROCEDURE, ''), R.NOME) " RECURSO_DO_SERVICO " ORDER BY R.ID_INTEGRACAO_RECURSO LIMIT 1";
const char Checkout_IntegracaoRecurso_SQL[] =
    "SELECT R.ID_INTEGRACAO_RECURSO, R.ID_INTEGRACAO_API, R.NOME, R.STORED_PROCEDURE, R.FREQUENCIA, R.ID_JOB, "
    "       R.RESOLVE_AUTOMATICO, R.PONTEIRO_INTEGRACAO, R.ULTIMA_MENSAGEM " RECURSO_DO_SERVICO
    " ORDER BY R.ID_INTEGRACAO_RECURSO LIMIT 1";
#undef RECURSO_DO_SERVICO
const char Checkout_DadosAPI_SQL[] =
    "SELECT A.ID_INTEGRACAO_API, A.NOME, "
    "       CASE WHEN RIGHT(A.URL, 1) = '/' THEN LEFT(A.URL, LENGTH(A.URL) - 1) ELSE A.URL END URL, "
    "       TRIM(A.USUARIO) USUARIO, TRIM(A.SENHA) SENHA, TRIM(A.TOKEN) TOKEN, A.VALIDADE_TOKEN, "
    "       CASE WHEN TRIM(A.TOKEN) <> '' AND A.VALIDADE_TOKEN > velmo.sysdate() THEN 1 ELSE 0 END TOKEN_VIGENTE "
    "  FROM VELMO_MAT.INTEGRACAO_API A WHERE A.ID_INTEGRACAO_API = CAST(:ID_INTEGRACAO_API AS numeric)";
const char Checkout_InsereLog_SQL[] =
    "INSERT INTO VELMO_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, "
    "       SITUACAO, RESOLVE_INTEGRACAO) "
    "VALUES (CAST(:ID_INTEGRACAO_LOG AS numeric), CAST(:ID_INTEGRACAO_RECURSO AS numeric), CAST(:TIMESTAMP_LOG AS timestamp), "
    "        CAST(:IDENTIFICADOR AS varchar), CAST(:CHAVE AS varchar), CAST(:SITUACAO AS varchar), CAST(:RESOLVE_INTEGRACAO AS numeric))";
const char Checkout_TextosLog_SQL[] =
    "UPDATE VELMO_MAT.INTEGRACAO_LOG SET JSON_ENVIO = CAST(:JSON_ENVIO AS text), JSON_RETORNO = CAST(:JSON_RETORNO AS text), "
    "       MENSAGEM_RETORNO = CAST(:JSON_RETORNO AS text) "
    " WHERE ID_INTEGRACAO_LOG = CAST(:ID_INTEGRACAO_LOG AS numeric)";
const char Checkout_AtualizaRecurso_SQL[] =
    "UPDATE VELMO_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = CAST(:PONTEIRO_INTEGRACAO AS varchar), "
    "       ULTIMA_MENSAGEM = CAST(:ULTIMA_MENSAGEM AS varchar) "
    " WHERE ID_INTEGRACAO_RECURSO = CAST(:ID_INTEGRACAO_RECURSO AS numeric)";

#define CATALOGO(n) VELMO_SQL_CATALOG(QuorvaneCheckoutConn, n)
CATALOGO(Checkout_RecursoHabilitado_SQL);
CATALOGO(Checkout_RetornaNomeServico_SQL);
CATALOGO(Checkout_IntegracaoRecurso_SQL);
CATALOGO(Checkout_DadosAPI_SQL);
CATALOGO(Checkout_InsereLog_SQL);
CATALOGO(Checkout_TextosLog_SQL);
CATALOGO(Checkout_AtualizaRecurso_SQL);
#undef CATALOGO

}  // namespace integrations
