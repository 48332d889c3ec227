#pragma once
// The orders the order browser picked (its restriction at "/*FILTRO*/") and the items of one,
// with the computed columns the order prints read.
namespace orders {

extern const char Q_PedidosRelatorio_SQL[];
extern const char Q_ItemPedidoRelatorio_SQL[];
extern const char Upd_PedidoImpresso_SQL[];

}  // namespace orders
