#pragma once
// The texts of the SOAP trip export: the company's service settings, the trip of a load (header,
// deliveries, notes, items with their batch summary), the recording of a sending and of a
// cancellation, and the loads of the panel's list.

namespace integrations {

extern const char Q_ParametrosMonitoramento_SQL[];
extern const char Q_ViagemMonitoramento_SQL[];
extern const char Q_EntregasMonitoramento_SQL[];
extern const char Q_NotasMonitoramento_SQL[];
extern const char Q_ItensMonitoramento_SQL[];
extern const char U_EnvioMonitoramento_SQL[];
extern const char U_CancelamentoMonitoramento_SQL[];
extern const char Q_RomaneiosEnvioMonitoramento_SQL[];
extern const char Q_RomaneiosCancelamentoMonitoramento_SQL[];
extern const char Q_RomaneioEnvioXMLMonitoramento_SQL[];

}  // namespace integrations
