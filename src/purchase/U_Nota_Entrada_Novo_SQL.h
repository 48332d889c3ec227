/*
 * Gives the including code the names of the purchase-note SQL texts, with no text and no logic of
 * its own. Each is an array of unknown length, so a user can pass it on as a C string but cannot
 * take its sizeof or loop over it with a range-for.
 */
#pragma once
// The statements of the purchase-note header module.
namespace purchase {

// A namespace-level const has internal linkage in C++ unless it is declared extern. The source
// that defines these arrays must therefore see these declarations first, or say extern itself;
// otherwise the definitions stay private to it and the link fails.
extern const char Q_Nota_Entrada_SQL[];
extern const char Upd_Nota_Entrada_Insert_SQL[];
extern const char Upd_Nota_Entrada_Modify_SQL[];
extern const char Upd_Nota_Entrada_Delete_SQL[];
extern const char Q_Empresa_SQL[];
extern const char Q_ConfigVelmo_SQL[];
extern const char Q_NotaEntradaParametro_SQL[];
extern const char Q_MultiCTE_SQL[];
extern const char ProximoValorSequence_SQL[];
extern const char Q_ImportaXML_SQL[];
extern const char Q_IgnorarImportacao_SQL[];
extern const char Q_ArquivoRTM_SQL[];
extern const char qryImportaXMLValidaNota_SQL[];
extern const char qryImportaXMLValidaDownload_SQL[];
extern const char qryImportaXMLValidaMatriz_SQL[];
extern const char qryImportaXMLValidaRetorno_SQL[];
extern const char Q_InsereRetornoManual_SQL[];
extern const char Q_MarcaImportacaoManual_SQL[];
extern const char Q_XMLsExportacao_SQL[];
extern const char Q_SituacaoDocumentoFornecedor_SQL[];
extern const char qryImportaXMLValidaArquivo_SQL[];
extern const char Q_ExcluiXMLVazio_SQL[];
extern const char Q_InsereXMLFornecedor_SQL[];
extern const char Q_MarcaDownloadFornecedor_SQL[];
extern const char Q_MarcaResumoFornecedor_SQL[];
extern const char Q_XMLFornecedor_SQL[];
extern const char Q_ConsultaNota_SQL[];
extern const char Q_FornecedorEmitente_SQL[];
extern const char Q_MarcaGTVe_SQL[];
extern const char Q_ParametrosEDoc_SQL[];
extern const char Q_ParametrosVendas_SQL[];
extern const char Q_UltimaNotaAberta_SQL[];
extern const char Q_OrdemEmitidaDepoisDaNota_SQL[];
extern const char Q_DescricaoSituacaoTelas_SQL[];
extern const char Q_SetNotaSuprimento_SQL[];
extern const char Q_FluxoEntrada_SQL[];
extern const char Q_NomeFornecedor_SQL[];
extern const char Q_PesquisaEmitente_SQL[];

}  // namespace purchase
