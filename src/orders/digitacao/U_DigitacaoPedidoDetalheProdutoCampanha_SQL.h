#pragma once
// The texts of an item's FIFO campaign: the campaigns offered for the order, the search, the
// check that a campaign is in force at the order's date.

namespace orders {

extern const char Q_CampanhaDisponivel_SQL[];
extern const char Q_PesquisaCampanha_SQL[];
extern const char Q_CampanhaVigente_SQL[];

}  // namespace orders
