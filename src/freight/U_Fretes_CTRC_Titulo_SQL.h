#pragma once
// The texts of the title data dialog of a freight bill.
namespace freight {

// The freight-title defaults of the company (:EMPRESA).
extern const char Q_ParametrosTitulo_SQL[];
// The regions of the bill's (:ID_FRETE_CTRC) sender and recipient: "DE" inside the issuing
// company's state, "FE" outside it.
extern const char Q_RegiaoFrete_SQL[];
// The cargo nature (:ID_NATUREZA_CARGA): whether it includes the payable, and the codes it fixes.
extern const char Q_NaturezaTitulo_SQL[];
// The accounting account of an account code (:CODIGO) for the company (:EMPRESA) or a company
// that has it as a branch: its cost centre, the number of cost objects linked to it and the
// linked one when there is exactly one.
// ATIVO and TIPO_EMPENHO_FINANCEIRO of the code (:CODIGO): among the company's accounting accounts
// without child accounts; in the commitments.
extern const char Q_ContaContabilAtiva_SQL[];
extern const char Q_EmpenhoAtivo_SQL[];
// The searches: the active cost objects, those linked to an accounting account
// (:CODIGO_CONTA_CONTABIL) whose account is the side's code (:CONTA); the collection species;
// the financial accounts, in the unified chart only the company's (:EMPRESA) leaf accounts.
extern const char Pesquisa_ObjetoCusto_SQL[];
extern const char Pesquisa_ObjetoCustoConta_SQL[];
extern const char Pesquisa_EspecieCobranca_SQL[];
extern const char Pesquisa_Empenho_SQL[];
extern const char Pesquisa_EmpenhoUnificado_SQL[];

}  // namespace freight
