#pragma once
namespace integrations {

extern const char Notificacao_Insere_SQL[];
extern const char NotificacaoAnexo_Insere_SQL[];
extern const char Notify_Remetente_SQL[];
extern const char Notify_Entidade_SQL[];
extern const char Notify_AutoTextos_SQL[];
extern const char Notify_AutoTexto_SQL[];
extern const char Notify_EmailsEntidade_SQL[];
extern const char Notify_EmailRegistrado_SQL[];
extern const char Notify_InsereEmail_SQL[];

}  // namespace integrations
