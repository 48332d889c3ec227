#pragma once
// The texts of the card checkout client: the order as the checkout needs it, the service and its
// resources in the integration registry, the token, and the writers of the answers.

namespace integrations {

extern const char TPedido_SQL[];
extern const char Q_DadosAPI_SQL[];
extern const char Upd_TokenAPI_SQL[];
extern const char Q_AutorizacaoVigente_SQL[];
extern const char Exec_AtualizaPercPreAutorizacao_SQL[];
extern const char Grava_RetornoLink_SQL[];
extern const char Grava_ExclusaoLink_SQL[];
extern const char Grava_RetornoPagamento_SQL[];
extern const char Grava_RetornoConsulta_SQL[];
extern const char Grava_RetornoTransacao_SQL[];
extern const char Q_HistoricoTransacaoPagamento_SQL[];

}  // namespace integrations
