#pragma once
// The texts of the checkout's REST client: the service by id and its resources, the log
// sequence, and the writers of a log row and of its resource's last state.

namespace integrations {

extern const char Checkout_RecursoHabilitado_SQL[];
extern const char Checkout_RetornaNomeServico_SQL[];
extern const char Checkout_DadosAPI_SQL[];
extern const char Checkout_IntegracaoRecurso_SQL[];
extern const char Checkout_InsereLog_SQL[];
extern const char Checkout_TextosLog_SQL[];
extern const char Checkout_AtualizaRecurso_SQL[];

}  // namespace integrations
