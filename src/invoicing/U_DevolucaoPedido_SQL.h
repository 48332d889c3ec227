#pragma once
// The calls of the goods-return package.
namespace invoicing {

// Records a return; its one column is the new return's key.
extern const char Inclui_Devolucao_SQL[];
// One returned item onto the order.
extern const char Atualiza_Pedido_Devolvido_SQL[];
// Undoes a return's own writes.
extern const char Desfaz_Devolucao_SQL[];

}  // namespace invoicing
