#pragma once
// The texts of the billing screen's " Expedição " tab.

namespace billing {

// One order (SEQUENCIAL_PEDIDO) of a company (CODIGO_EMPRESA) with its header and item counts;
// codigo_empresa names the customer.
extern const char Q_PedidoExpedicao_SQL[];
// The order's (sequencial_pedido) items shipped by weight ('B') while it is approved, with the
// shipped values proposed from the ordered ones.
extern const char Q_ItemPedidoExpedicao_SQL[];
// The shipped values of one item; the item goes back to not shipped.
extern const char Upd_ItemPedidoExpedicao_SQL[];
// Every item of the order (SEQUENCIAL_PEDIDO) is shipped.
extern const char Q_ConcluiExpedicao_SQL[];
extern const char Q_ConcluiExpedicaoPedido_SQL[];

}  // namespace billing
