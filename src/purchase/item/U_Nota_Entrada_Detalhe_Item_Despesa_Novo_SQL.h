#pragma once
// The statements of the trip-expense distribution: the supplier's expenses not yet distributed,
// the item's balance, and the lines and links written in one go for the expenses ticked.
namespace purchase::item {

// Q_ViagemDespesa: the supplier's (:codigo_fornecedor) expenses with a ledger account of the
// company (:codigo_empresa) and no line yet; SELECIONADO starts at 0.
extern const char Q_ViagemDespesa_SQL[];
// The sum of the item's stored lines (:nota, :material, :almoxarifado).
extern const char LinhasDoItemDespesa_SQL[];
// :quantas new line keys.
extern const char ChavesLinhasDespesa_SQL[];
// One line per expense (:despesas), with its key (:chaves) and amount (:valores), for the item
// (:nota, :material, :almoxarifado); the commitment is the one of the expense's account.
extern const char InsereLinhasDespesa_SQL[];
// Each expense (:despesas) still free linked to its line (:chaves); the count tells how many were.
extern const char VinculaDespesasLinhas_SQL[];

}  // namespace purchase::item
