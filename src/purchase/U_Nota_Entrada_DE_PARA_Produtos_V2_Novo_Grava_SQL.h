/*
 * Declares the SQL texts defined in the matching source file and entered there in one catalog.
 * Parameters are bound by name, so a caller supplies each :NAME its text uses. The header's insert
 * comes first: the item, cost, order and document rows take the key it returns.
 */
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
extern const char Q_GravaXML_SQL[];
extern const char Q_insereDocReferenciado_SQL[];
extern const char Q_InsereOrdemCompra_SQL[];
extern const char Q_AtualizaOrdemCompra_SQL[];
extern const char Q_ParametroCobranca_SQL[];
extern const char Q_InsereDistribuicaoCusto_SQL[];
// Tells which line the insert above skipped, since that one drops unknown accounts and cost
// objects without an error.
extern const char Q_DistribuicaoSemEmpenho_SQL[];
extern const char Q_AprendeMateriaisFornecedor_SQL[];
extern const char Q_AprendeConversoes_SQL[];
extern const char Q_AprendeCfop_SQL[];
extern const char Q_AprendeIcms_SQL[];
extern const char Q_AprendeIpi_SQL[];
extern const char Q_AprendePisCofins_SQL[];

}  // namespace purchase
