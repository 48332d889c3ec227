#pragma once
// The texts of an item's box and pallet reservations: the item's reservations and their total,
// the boxes and pallets offered for the item's product, the inserts and deletes.

namespace orders {

extern const char Q_ReservaPallet_SQL[];
extern const char Q_ReservaCaixa_SQL[];
extern const char Q_Reserva_SQL[];
extern const char Q_SelecaoCaixa_SQL[];
extern const char Q_SelecaoPallet_SQL[];
extern const char Ins_ReservaCaixa_SQL[];
extern const char Ins_ReservaPallet_SQL[];
extern const char Del_ReservaPallet_SQL[];
extern const char Del_ReservaCaixa_SQL[];

}  // namespace orders
