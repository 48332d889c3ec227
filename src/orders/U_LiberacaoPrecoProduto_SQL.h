#pragma once
// The texts of the release spreadsheet and of its standard products: the grid's rows, the row's
// save and delete, the header's look-ups and searches.

namespace orders {

// The standard products and every product released for the key over the period (EMPRESA,
// REPRESENTANTE, CLIENTE, TABELA_PRECO, CONDICAO_PAGAMENTO, DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL).
extern const char Q_ProdutosLiberacao_SQL[];
// One row's release, written for exactly the period (pkg_liberacao_preco__grava_planilha).
extern const char Q_AtualizaLiberacaoProduto_SQL[];
// The releases of the key and product whose validity holds the period.
extern const char Q_ExcluiLiberacaoProduto_SQL[];
// A product by its code with its minimum price on the key (CODIGO_PRODUTO, TABELA_PRECO, EMPRESA,
// CLIENTE, CONDICAO_PAGAMENTO, DATA).
extern const char Q_ProdutoLiberacao_SQL[];
// The company's release parameter (codigo_empresa).
extern const char Q_ParametrosLiberacaoProduto_SQL[];
// The companies the user may reach, and "<Todas>".
extern const char Q_EmpresaLiberacaoProduto_SQL[];
// The customer's live representatives, highest code first (CODIGO_CLIENTE).
extern const char Q_RepresentantesCliente_SQL[];
// The representative's tables of the company, 0 for every company (CODIGO_REPRESENTANTE, CODIGO_EMPRESA).
extern const char Q_TabelasRepresentanteEmpresa_SQL[];
// The conditions of the customer's situation, its principal one first (CODIGO_CLIENTE).
extern const char Q_CondicoesSituacaoCliente_SQL[];
// The searches of the header and of the product column.
extern const char PesquisaRepresentanteCliente_SQL[];
extern const char PesquisaClienteRepresentado_SQL[];
extern const char PesquisaTabelaRepresentanteEmpresa_SQL[];
extern const char PesquisaProdutoNaoPadrao_SQL[];
// A product's description by its code, for the product column (CODIGO).
extern const char ProdutoLiberacaoDescricao_SQL[];
// The standard products, by the digits of their code.
extern const char Q_ProdutosPadrao_SQL[];
// A standard product more, by its code (CODIGO_PRODUTO); one less, by its key (SEQUENCIAL_PRODUTO).
extern const char Q_IncluiProdutoPadrao_SQL[];
extern const char Q_ExcluiProdutoPadrao_SQL[];

}  // namespace orders
