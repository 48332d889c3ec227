#pragma once
namespace integrations {

extern const char Notificacao_Sequencia_SQL[];
extern const char Notificacao_Insere_SQL[];
extern const char NotificacaoAnexo_Insere_SQL[];

}  // namespace integrations
