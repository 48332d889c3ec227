#pragma once
// The texts of the return order's items: the item query with its derived columns, its update
// statements, the additions from the goods-return screen's work list and the composition.
// Parameters are :name tokens.

namespace invoicing {

extern const char Q_Item_PedidoDevolucao_SQL[];
extern const char UpdQ_Item_PedidoDevolucao_Modify_SQL[];
extern const char UpdQ_Item_PedidoDevolucao_Delete_SQL[];
extern const char Ins_DevolucaoPedidoRefaturado_SQL[];
extern const char Ins_ItemDevolvido_SQL[];
extern const char Q_ComposicaoDevolucao_SQL[];
extern const char Ins_ComponentesDevolucao_SQL[];
extern const char Q_ProdutoNaTabelaDevolucao_SQL[];
extern const char Q_TabelaPrecoDevolucao_SQL[];

}  // namespace invoicing
