#pragma once
// The texts of the order's items on the order detail: the item query with its derived columns
// and totals, its update statements, the order's weight, its commission entries, the item count,
// the dollar index of the price table, the clean-up of a deleted item and the price function.

namespace orders {

// Items of :SEQUENCIAL_PEDIDO; :V_INDICE_DOLAR is the price table's index (null outside 5860).
extern const char Q_Item_Pedido_SQL[];
extern const char UpdQ_Item_Pedido_Insert_SQL[];
extern const char UpdQ_Item_Pedido_Modify_SQL[];
extern const char Q_UpdateItemPedido_SQL[];
extern const char UpdQ_Item_Pedido_Delete_SQL[];
extern const char Q_Peso_SQL[];
extern const char Q_ItemComissao_SQL[];
extern const char Q_QuantidadeItensPedido_SQL[];
extern const char Q_IndiceDolar_SQL[];
extern const char Del_ItemPedidoExportacao_SQL[];
extern const char Del_ItemDistribuicaoRede_SQL[];
// The fifteen-argument price function of the order's tables.
extern const char Q_PPL_TABELA_PRECO_SQL[];

}  // namespace orders
