#pragma once
// The texts of a load's transport data: its toll vouchers, the CT-e orders it may use and the
// postal codes of the trip.
namespace loads {

// The toll vouchers of a load (SEQUENCIAL_ROMANEIO), and their writes by the old id.
extern const char Q_CteValePedagio_SQL[];
extern const char Q_CteValePedagio_Insert_SQL[];
extern const char Q_CteValePedagio_Modify_SQL[];
extern const char Q_CteValePedagio_Delete_SQL[];
// The CT-e orders a load may use: with a balance, open, of the load's company (CODIGO_EMPRESA)
// and issued by its carrier (SEQUENCIAL_TRANSPORTADORA).
extern const char Q_PesquisaPedidoCTe_SQL[];
// The postal codes with their streets.
extern const char Q_PesquisaCEP_SQL[];

}  // namespace loads
