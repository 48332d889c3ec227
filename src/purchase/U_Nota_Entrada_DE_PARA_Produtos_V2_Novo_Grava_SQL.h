#pragma once
// The statements of the second-generation import's save.
namespace purchase {

extern const char Q_ClienteEntidadeNota_SQL[];
extern const char Q_FornecedorEntidadeNota_SQL[];
extern const char Q_NotaMesmaChaveAcesso_SQL[];
extern const char Q_InsereNotaEntrada_SQL[];
extern const char Q_InsereItemNota_SQL[];
extern const char Q_EstoquesPermitidos_SQL[];
extern const char Q_SituacaoIcmsGravacao_SQL[];
extern const char Q_SituacaoIpiGravacao_SQL[];
extern const char Q_SituacaoPisCofinsGravacao_SQL[];
extern const char Q_AtualizaQtdeCxOrdemTransferencia_SQL[];

}  // namespace purchase
