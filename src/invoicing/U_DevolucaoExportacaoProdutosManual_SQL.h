#pragma once
namespace invoicing {

// The first order under key 0 of the selection table.
extern const char Q_PedidoManual_SQL[];
// The search over the orders under key 0.
extern const char Q_PesquisaPedidoManual_SQL[];
// The customer of an order; no row for an unknown order.
extern const char Q_ClientePedidoManual_SQL[];
// The order's items, and the write of a typed row.
extern const char Q_Item_PedidoManual_SQL[];
extern const char Upd_ItemManual_Modify_SQL[];

}  // namespace invoicing
