#pragma once
// The texts of a chain order's distribution: the items with their stores and quantities, the
// rows' generation and the store dialog's list and writes. Every value is a bound parameter.

namespace orders {

// The order's items (:SEQUENCIAL_PEDIDO), each with its distribution row's 50 stores, their names
// and quantities, the distributed total and the item's quantity and weight.
extern const char Q_ItemDistribuicaoRede_SQL[];
// The update object's statement: the 50 quantities of the row :OLD_ID_PEDIDO_DISTRIBUICAO_REDE.
extern const char Upd_ItemDistribuicaoRede_SQL[];
// Every item its row and the order's stores on every row (:SEQUENCIAL_PEDIDO).
extern const char Bloco_GeraLinhasDistribuicaoRede_SQL[];
// The chain's stores for the order :SEQUENCIAL_PEDIDO, the chosen ones first.
extern const char Q_RedesLojas_SQL[];
// :SEQUENCIAL_PEDIDO, :INCLUIDAS and :EXCLUIDAS (store codes as "{1,2}").
extern const char Bloco_GravaLojasSelecionadas_SQL[];

}  // namespace orders
