#pragma once
// The texts of the webhook client: the registry's service and resource, the log sequence, and
// the writers of a log row and of its resource's last state.

namespace integrations {

extern const char Conexao_RetornaNomeServico_SQL[];
extern const char Conexao_RetornaNomeRecurso_SQL[];
extern const char Conexao_ProximaSequencia_SQL[];
extern const char Conexao_DadosAPI_SQL[];
extern const char Conexao_IntegracaoRecurso_SQL[];
extern const char Conexao_ResolvePendentes_SQL[];
extern const char Conexao_InsereLog_SQL[];
extern const char Conexao_AtualizaRecurso_SQL[];

}  // namespace integrations
