#include "integrations/U_Notify_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

// data is the row's creation, enviada its sent mark, which the outside sender sets.
const char Notificacao_Insere_SQL[] =
    "INSERT INTO velmo.notificacao (id_notificacao, id_processo_notificacao, data, usuario_criacao, tipo, remetente, destinatario, "
    "tabela, chave, codigo_empresa, assunto, mensagem, enviada) VALUES (CAST(:ID_NOTIFICACAO AS numeric), "
    "CAST(:ID_PROCESSO AS numeric), velmo.sysdate(), substr(trim(CURRENT_USER), 1, 30), 'E', :REMETENTE, :DESTINATARIO, :TABELA, "
    ":CHAVE, CAST(:CODIGO_EMPRESA AS numeric), :ASSUNTO, :MENSAGEM, 0)";
const char NotificacaoAnexo_Insere_SQL[] =
    "INSERT INTO velmo.notificacao_anexo (id_notificacao_anexo, id_notificacao, nome_arquivo, arquivo) "
    "VALUES (nextval('velmo.sq_notificacao_anexo'), CAST(:ID_NOTIFICACAO AS numeric), :NOME_ARQUIVO, :ARQUIVO)";
// The process's default sender first, then the addresses of the user's employee.
const char Notify_Remetente_SQL[] =
    "SELECT remetente FROM (SELECT 0 AS ordem, 0 AS id, remetente_default AS remetente FROM velmo.processo_notificacao "
    "  WHERE id_processo_notificacao = CAST(:ID_PROCESSO AS numeric) AND remetente_default IS NOT NULL "
    "UNION ALL SELECT 1, ee.id_entidade_email, ee.email FROM velmo_rh.funcionario f "
    "  JOIN velmo_ven.entidade_email ee ON ee.id_entidade = f.id_entidade WHERE trim(f.username) = trim(:USUARIO)) r "
    "ORDER BY ordem, id";
const char Notify_Entidade_SQL[] =
    "SELECT e.nome, e.codigo_entidade, ee.email, COALESCE(ee.tipo_mail, 'PE') AS tipo_mail FROM velmo_ven.entidade e "
    "LEFT JOIN velmo_ven.entidade_email ee ON ee.id_entidade = e.id_entidade "
    "WHERE e.id_entidade = CAST(:ID_ENTIDADE AS numeric) ORDER BY ee.id_entidade_email";
const char Notify_AutoTextos_SQL[] =
    "SELECT id_auto_texto AS \"Código\", assunto AS \"Assunto\", mensagem AS \"Mensagem\" FROM velmo.auto_texto "
    "WHERE id_processo_notificacao = CAST(:ID_PROCESSO AS numeric)";
const char Notify_AutoTexto_SQL[] = "SELECT assunto, mensagem FROM velmo.auto_texto WHERE id_auto_texto = CAST(:ID_AUTO_TEXTO AS numeric)";
// The entity's addresses of the other kinds (every kind when the process has none).
const char Notify_EmailsEntidade_SQL[] =
    "SELECT email AS \"Email\", CASE tipo_mail WHEN 'FI' THEN 'Financeiro' WHEN 'FA' THEN 'Faturamento' WHEN 'CO' THEN 'Comercial' "
    "WHEN 'EX' THEN 'Exportação' WHEN 'PE' THEN 'Pessoal' WHEN 'CP' THEN 'Compras' ELSE 'Transferencia de Arquivos' END AS \"Tipo de Email\" "
    "FROM velmo_ven.entidade_email WHERE id_entidade = CAST(:ID_ENTIDADE AS numeric) "
    "AND (CAST(:TIPO_MAIL AS varchar) IS NULL OR tipo_mail <> CAST(:TIPO_MAIL AS varchar))";
const char Notify_EmailRegistrado_SQL[] =
    "SELECT count(*) FROM velmo_ven.entidade_email WHERE id_entidade = CAST(:ID_ENTIDADE AS numeric) AND tipo_mail = :TIPO_MAIL "
    "AND lower(email) = lower(:EMAIL)";
const char Notify_InsereEmail_SQL[] =
    "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
    "VALUES (nextval('velmo_ven.sq_entidade_email'), CAST(:ID_ENTIDADE AS numeric), :TIPO_MAIL, lower(:EMAIL))";

VELMO_SQL_CATALOG(Notify, Notificacao_Insere_SQL);
VELMO_SQL_CATALOG(Notify, NotificacaoAnexo_Insere_SQL);
VELMO_SQL_CATALOG(Notify, Notify_Remetente_SQL);
VELMO_SQL_CATALOG(Notify, Notify_Entidade_SQL);
VELMO_SQL_CATALOG(Notify, Notify_AutoTextos_SQL);
VELMO_SQL_CATALOG(Notify, Notify_AutoTexto_SQL);
VELMO_SQL_CATALOG(Notify, Notify_EmailsEntidade_SQL);
VELMO_SQL_CATALOG(Notify, Notify_EmailRegistrado_SQL);
VELMO_SQL_CATALOG(Notify, Notify_InsereEmail_SQL);

}  // namespace integrations
