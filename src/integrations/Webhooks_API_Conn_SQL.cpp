#include "integrations/Webhooks_API_Conn_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

// A resource of an enabled service (a URL registered) whose name contains :API.
#define RECURSO_DA_API                                                                                      \
    "  FROM VELMO_MAT.INTEGRACAO_RECURSO R "                                                                \
    "  JOIN VELMO_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API "                       \
    " WHERE STRPOS(UPPER(A.NOME), UPPER(CAST(:API AS varchar))) > 0 AND COALESCE(A.URL, '') <> '' "

const char Conexao_RetornaNomeServico_SQL[] =
    "SELECT R.STORED_PROCEDURE " RECURSO_DA_API
    "   AND UPPER(R.NOME) = UPPER(CAST(:RECURSO AS varchar)) ORDER BY R.ID_INTEGRACAO_RECURSO LIMIT 1";
const char Conexao_RetornaNomeRecurso_SQL[] =
    "SELECT R.NOME " RECURSO_DA_API
    "   AND UPPER(R.STORED_PROCEDURE) = UPPER(CAST(:SERVICO AS varchar)) ORDER BY R.ID_INTEGRACAO_RECURSO LIMIT 1";
// Null, and no error in the caller's transaction, when the name is no sequence.
const char Conexao_ProximaSequencia_SQL[] =
    "SELECT NEXTVAL(CAST(C.OID AS regclass)) SEQUENCIAL FROM PG_CATALOG.PG_CLASS C "
    " WHERE C.OID = TO_REGCLASS(CAST(:SEQUENCIA AS text)) AND C.RELKIND = 'S'";
const char Conexao_DadosAPI_SQL[] =
    "SELECT A.ID_INTEGRACAO_API, A.NOME, "
    "       CASE WHEN RIGHT(A.URL, 1) = '/' THEN LEFT(A.URL, LENGTH(A.URL) - 1) ELSE A.URL END URL, "
    "       TRIM(A.USUARIO) USUARIO, TRIM(A.SENHA) SENHA, TRIM(A.TOKEN) TOKEN "
    "  FROM VELMO_MAT.INTEGRACAO_API A WHERE UPPER(A.NOME) = CAST(:NOME AS varchar) "
    " ORDER BY A.ID_INTEGRACAO_API LIMIT 1";
const char Conexao_IntegracaoRecurso_SQL[] =
    "SELECT R.ID_INTEGRACAO_RECURSO, R.ID_INTEGRACAO_API, R.NOME, R.STORED_PROCEDURE, R.FREQUENCIA, R.ID_JOB, "
    "       R.RESOLVE_AUTOMATICO, R.PONTEIRO_INTEGRACAO, R.ULTIMA_MENSAGEM " RECURSO_DA_API
    "   AND UPPER(R.NOME) = UPPER(CAST(:RECURSO AS varchar)) "
    "   AND STRPOS(UPPER(R.STORED_PROCEDURE), UPPER(CAST(:SERVICO AS varchar))) > 0 "
    " ORDER BY R.ID_INTEGRACAO_RECURSO LIMIT 1";
#undef RECURSO_DA_API
// A key or identifier left empty matches its like: the newest row stays the only pending one.
const char Conexao_ResolvePendentes_SQL[] =
    "UPDATE VELMO_MAT.INTEGRACAO_LOG SET ID_RESOLVE_INTEGRACAO = CAST(:ID_NOVO AS numeric), RESOLVE_INTEGRACAO = 0 "
    " WHERE ID_INTEGRACAO_RECURSO = CAST(:ID_INTEGRACAO_RECURSO AS numeric) "
    "   AND ID_INTEGRACAO_LOG < CAST(:ID_NOVO AS numeric) AND RESOLVE_INTEGRACAO = 1 "
    "   AND IDENTIFICADOR IS NOT DISTINCT FROM CAST(:IDENTIFICADOR AS varchar) "
    "   AND CHAVE IS NOT DISTINCT FROM CAST(:CHAVE AS varchar)";
const char Conexao_InsereLog_SQL[] =
    "INSERT INTO VELMO_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, "
    "       SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO) "
    "VALUES (CAST(:ID_INTEGRACAO_LOG AS numeric), CAST(:ID_INTEGRACAO_RECURSO AS numeric), CAST(:TIMESTAMP_LOG AS timestamp), "
    "        CAST(:IDENTIFICADOR AS varchar), CAST(:CHAVE AS varchar), CAST(:SITUACAO AS varchar), CAST(:JSON_ENVIO AS text), "
    "        CAST(:JSON_RETORNO AS text), CAST(:MENSAGEM_RETORNO AS text), CAST(:RESOLVE_INTEGRACAO AS numeric))";
const char Conexao_AtualizaRecurso_SQL[] =
    "UPDATE VELMO_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = CAST(:PONTEIRO_INTEGRACAO AS varchar), "
    "       ULTIMA_MENSAGEM = CAST(:ULTIMA_MENSAGEM AS varchar) "
    " WHERE ID_INTEGRACAO_RECURSO = CAST(:ID_INTEGRACAO_RECURSO AS numeric)";

#define CATALOGO(n) VELMO_SQL_CATALOG(WebhooksConexao, n)
CATALOGO(Conexao_RetornaNomeServico_SQL);
CATALOGO(Conexao_RetornaNomeRecurso_SQL);
CATALOGO(Conexao_ProximaSequencia_SQL);
CATALOGO(Conexao_DadosAPI_SQL);
CATALOGO(Conexao_IntegracaoRecurso_SQL);
CATALOGO(Conexao_ResolvePendentes_SQL);
CATALOGO(Conexao_InsereLog_SQL);
CATALOGO(Conexao_AtualizaRecurso_SQL);
#undef CATALOGO

}  // namespace integrations
