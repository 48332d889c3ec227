#pragma once
// The texts of the title dataset's defaults, save rules and after-save work.
namespace receivables {

// The company's own index (:CODIGO_EMPRESA).
extern const char R_IndiceEmpresa_SQL[];
// The species of the highest code, with its description.
extern const char R_EspecieMaior_SQL[];
// The symbol of the configured national currency.
extern const char R_CifraMoedaNacional_SQL[];
// The type of the account's group (:CODIGO_EMPENHO).
extern const char R_TipoGrupoEmpenho_SQL[];
// Whether the cost object is active and listed for the ledger account (:CODIGO_CONTA_CONTABIL, :CODIGO_OBJETO_CUSTO).
extern const char R_ObjetoCustoPermitido_SQL[];
// Whether the account is an active financial one whose last-level ledger account belongs to the
// company or to a company it is a branch of (:CODIGO_EMPENHO, :CODIGO_EMPRESA).
extern const char R_ContaFinanceiraValida_SQL[];
// The supplier advance the title reimburses (:SEQUENCIAL).
extern const char R_AdiantamentoDoTitulo_SQL[];
// The advance's date and value, what was paid on its payable title and the other titles that
// reimburse it, each rounded to 2 places (:ID_ADIANTAMENTO_FORNECEDOR, :SEQUENCIAL).
extern const char R_Adiantamento_SQL[];
// The link of a stored title to a note, given the note's order (:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL).
extern const char R_LigaNotaAtualiza_SQL[];
// A new link row for a stored title (:SEQUENCIAL, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA).
extern const char R_LigaNotaInsere_SQL[];
// The company's due date for a date (:CODIGO_EMPRESA, :DATA).
extern const char R_VencimentoProrrogado_SQL[];

}  // namespace receivables
