#pragma once
// The statements of the trips' fuel supplies a purchase note pays: the note's supplies, the
// supplier's free ones, and the link set and cleared under the same conditions as the search.
namespace purchase {

// Q_OrdemAbastecimento: the note's (:SEQUENCIAL_NOTA_ENTRADA) supplies with their trip's issue date.
extern const char Q_OrdemAbastecimento_SQL[];
// The supplier's (:CODIGO_FORNECEDOR) supplies not cancelled and on no note.
extern const char PesquisaAbastecimentoNota_SQL[];
// Every such supply of the chosen code (:CODIGO_ORDEM_ABASTECIMENTO) linked to the note.
extern const char VinculaAbastecimentoNota_SQL[];
// The supply (:ID_CTE_VIAGEM_ABASTECIMENTO) of the note freed again.
extern const char DesvinculaAbastecimentoNota_SQL[];

}  // namespace purchase
