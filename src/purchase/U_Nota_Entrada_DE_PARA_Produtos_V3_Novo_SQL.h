/*
 * Declares the SQL texts, defined and entered in the statement catalogue by the matching source
 * file, that read categories, tax mappings, learned supplier products, open advance titles and
 * stored documents.
 */
#pragma once
// The statements of the third-generation supplier-XML import screen.
namespace purchase {

extern const char Q_FormatoST_SQL[];
extern const char Q_Titulo_AdiantamentoV3_SQL[];
extern const char Q_BuscaNotaEntradaSaida_SQL[];
extern const char Q_DocumentosFornecedorV3_SQL[];
extern const char Q_ProdutoFornecedorV3_SQL[];
extern const char Q_DeParaPisCofinsV3_SQL[];
extern const char Q_UltimoLancamento_SQL[];
extern const char Q_ExcecaoUfCfop_SQL[];
extern const char Q_CategoriaEntradaV3_SQL[];
extern const char Q_CreditoCategoria_SQL[];
extern const char Q_ReducaoSituacaoIcms_SQL[];

}  // namespace purchase
