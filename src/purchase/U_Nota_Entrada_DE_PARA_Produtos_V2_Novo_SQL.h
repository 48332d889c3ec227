/*
 * Declares the SQL texts of the second-generation supplier import as constant character arrays, so
 * that the code that runs them needs no SQL of its own. Only the names are known here: the arrays
 * have no size at this point and reach the query classes as plain pointers. Parameters are bound
 * by name at the place of use, so a parameter renamed in a text must be renamed there too.
 */
#pragma once
// The statements of the second-generation supplier-XML import screen.
namespace purchase {

// A const object at namespace scope is private to its source file by default. The extern gives
// these arrays external linkage, so the defining source must see this declaration or repeat the
// extern, or the link fails.
extern const char Q_FornecedorXML_SQL[];
extern const char Q_VerificaTransportadora_SQL[];
extern const char Q_BuscaNfe_SQL[];
extern const char Q_ParametrosMateriais_SQL[];
extern const char Q_DocumentosFornecedorV2_SQL[];
extern const char Q_XmlDocumentoFornecedor_SQL[];
extern const char Q_RazaoSocialFornecedor_SQL[];
// The third-generation screen runs this one as well, binding CODIGO_EMPRESA and taking a single
// value as the company's state. A change of parameter or result column reaches both.
extern const char Q_UfEmpresa_SQL[];

extern const char Q_CategoriaEntradaV2_SQL[];
extern const char Q_AprendidosCategoria_SQL[];
extern const char Q_FornecedoresCnpj_SQL[];
extern const char Q_MaterialFornecedorXML_SQL[];
extern const char Q_MaterialImportacao_SQL[];
extern const char Q_AplicacaoOrdemDireta_SQL[];
extern const char Q_AplicacaoOrdemSolicitacao_SQL[];
extern const char Q_FatorConversaoV2_SQL[];
extern const char Q_NumeroOrdemCompraXML_SQL[];
extern const char Q_OrdensClausulaIn_SQL[];
extern const char Q_BuscaParametroImport_SQL[];
extern const char Q_CategoriaExigeOrdemCompra_SQL[];

extern const char Q_PesquisaMaterialOrdens_SQL[];
extern const char Q_PesquisaMaterial_SQL[];
extern const char Q_PesquisaCfopRegra_SQL[];
extern const char Q_PesquisaCfopEstado_SQL[];
extern const char Q_PesquisaSituacaoIcms_SQL[];
extern const char Q_PesquisaSituacaoIpi_SQL[];
extern const char Q_PesquisaSituacaoPisCofins_SQL[];
extern const char Q_TributacaoIcms_SQL[];
extern const char Q_TributacaoIpi_SQL[];
extern const char Q_TributacaoPisCofins_SQL[];
extern const char Q_PesquisaAlmoxarifado_SQL[];
extern const char Q_PesquisaFornecedor_SQL[];
extern const char Q_PesquisaUnidadeMaterial_SQL[];
extern const char Q_PesquisaContaMaterial_SQL[];
extern const char Q_PesquisaObjetoCusto_SQL[];
extern const char Q_PesquisaCategoriaEntradaV2_SQL[];
extern const char Q_AplicacaoDiretaMaterial_SQL[];
extern const char Q_SolicitacaoDiretaOrdens_SQL[];
extern const char Q_QuantidadeCompra_SQL[];
extern const char Q_UnidadeMedidaExiste_SQL[];
extern const char Q_RateioOrdemCompra_SQL[];
extern const char Q_CategoriaExcecaoUfCfop_SQL[];

// Orders, titles, distribution, CT-e parameters and divergences.
extern const char Q_PesquisaOrdemCompraV2_SQL[];
extern const char Q_OrdemCompraDireta_SQL[];
extern const char Q_ContaContabilDistribuicao_SQL[];
extern const char Q_ObjetoCustoDistribuicao_SQL[];
extern const char Q_InsereParametroCte_SQL[];
extern const char Q_Divergencia_SQL[];

}  // namespace purchase
