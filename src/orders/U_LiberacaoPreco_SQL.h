#pragma once
// The texts of the price releases: the company's releases, their update statements, the
// companies and sales parameters of the list, the user's permission and ranges, the table price
// of a product and the payment-condition check the release screens share.

namespace orders {

// The releases of a company (CODIGO_EMPRESA), latest first.
extern const char Q_LiberacaoPreco_SQL[];
extern const char UPD_LiberacaoPreco_Insert_SQL[];
// A stored release keeps its keys, date and previous prices.
extern const char UPD_LiberacaoPreco_Modify_SQL[];
extern const char UPD_LiberacaoPreco_Delete_SQL[];
// The company's latest release, whose keys a new one starts from (CODIGO_EMPRESA).
extern const char Q_UltimaLiberacaoPreco_SQL[];
// The companies the user may reach.
extern const char Q_EmpresaLiberacao_SQL[];
// The sales parameters the release screens read (codigo_empresa).
extern const char Q_ParametrosLiberacao_SQL[];
// Whether the user may release outside his ranges.
extern const char Q_PermissaoUsuarioLiberacao_SQL[];
// The user's discount ranges, lowest first.
extern const char Q_FaixasLiberacaoUsuario_SQL[];
// The price table of that number, of the company when tables belong to one (NUMERO_TABELA,
// CODIGO_EMPRESA, DESCENTRALIZADA).
extern const char Q_TabelaPrecoLiberacao_SQL[];
// The table price of a product for a condition and a quantity (SEQUENCIAL_TABELA_PRECO,
// SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, QUANTIDADE): PRECO, PRECO_CUSTO, VENDA_LIBERADA.
extern const char Q_PrecoTabelaLiberacao_SQL[];
// The condition is allowed for the customer's situation and fits the table by its price type
// (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO).
extern const char Q_CondicaoLiberacao_SQL[];
// The allowed conditions themselves (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO; PRINCIPAL 1: only
// the principal condition of the customer's situation).
extern const char Q_CondicoesPermitidasLiberacao_SQL[];
// The entity of a code (CODIGO_ENTIDADE).
extern const char Q_EntidadeLiberacao_SQL[];
extern const char Q_ClienteDaEntidadeLiberacao_SQL[];
// The customer's tables, the default first, and the representative's, with their count
// (CODIGO_CLIENTE or CODIGO_REPRESENTANTE, CODIGO_EMPRESA, DESCENTRALIZADA).
extern const char Q_TabelasClienteLiberacao_SQL[];
extern const char Q_TabelasRepresentanteLiberacao_SQL[];
// The commercial agreement that holds for the release (P_CODIGO_EMPRESA, P_CODIGO_CLIENTE,
// P_CODIGO_REPRESENTANTE, P_CONDICAO_PAGAMENTO): DESCONTO_FIXO, DESCONTO_ACRESCIDO.
extern const char Q_AcordoComercialLiberacao_SQL[];
// The searches of the release's record screen.
extern const char PesquisaRepresentanteLiberacao_SQL[];
extern const char PesquisaClienteLiberacao_SQL[];
extern const char PesquisaTabelaLiberacao_SQL[];
extern const char PesquisaCondicaoLiberacao_SQL[];
extern const char PesquisaProdutoLiberacao_SQL[];

}  // namespace orders
