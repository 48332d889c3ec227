#include "integrations/U_Notify_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

const char Notificacao_Sequencia_SQL[] = "SELECT nextval('velmo.sq_notificacao')";
const char Notificacao_Insere_SQL[] =
    "INSERT INTO velmo.notificacao (id_notificacao, id_processo_notificacao, tipo, remetente, destinatario, tabela, chave, "
    "codigo_empresa, assunto, mensagem, data) VALUES (CAST(:ID_NOTIFICACAO AS numeric), CAST(:ID_PROCESSO AS numeric), 'E', "
    ":REMETENTE, :DESTINATARIO, :TABELA, :CHAVE, CAST(:CODIGO_EMPRESA AS numeric), :ASSUNTO, :MENSAGEM, velmo.sysdate())";
const char NotificacaoAnexo_Insere_SQL[] =
    "INSERT INTO velmo.notificacao_anexo (id_notificacao_anexo, id_notificacao, nome_arquivo, arquivo) "
    "VALUES (nextval('velmo.sq_notificacao_anexo'), CAST(:ID_NOTIFICACAO AS numeric), :NOME_ARQUIVO, :ARQUIVO)";

VELMO_SQL_CATALOG(Notify, Notificacao_Sequencia_SQL);
VELMO_SQL_CATALOG(Notify, Notificacao_Insere_SQL);
VELMO_SQL_CATALOG(Notify, NotificacaoAnexo_Insere_SQL);

}  // namespace integrations
