#pragma once
// The texts of the cuts of order items: the pending and discarded cuts of a customer, the
// discard of the items under key 19 of the selection table, their recovery into an order and the
// cut of one item.

namespace orders {

// :CODIGO_CLIENTE (0: every customer), :LISTA_PEDIDOS (1: only :SEQUENCIAL_PEDIDO).
extern const char Q_Pendentes_SQL[];
extern const char Q_Descartados_SQL[];
extern const char Upd_DescartaCortes_SQL[];
extern const char Exec_RecuperaCortes_SQL[];
extern const char Exec_CortaItem_SQL[];

}  // namespace orders
