#pragma once
// The texts of the Trafegus trip: its vehicles and driver, the company as its origin, the
// delivery places in loading order with their authorised CT-e and the notes each covers, the
// last delivery, the trip id stored on the load, and the loads the e-document panels hand on.

namespace integrations {

extern const char Q_VeiculoTrafegus_SQL[];
extern const char Q_MotoristaTrafegus_SQL[];
extern const char Q_OrigemEmpresaTrafegus_SQL[];
extern const char Q_LocalEntregaTrafegus_SQL[];
extern const char Q_ClienteUltimaEntregaTrafegus_SQL[];
extern const char Q_ConhecimentosTrafegus_SQL[];
extern const char Q_NFeConhecimentosTrafegus_SQL[];
extern const char Q_ConhecimentoUltimaEntregaTrafegus_SQL[];
extern const char Monitoramento_ViagemTrafegus_SQL[];
extern const char Q_RomaneioEnvioMonitoramentoViagem_SQL[];

}  // namespace integrations
