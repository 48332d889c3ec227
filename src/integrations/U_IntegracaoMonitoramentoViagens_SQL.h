#pragma once
// The texts of the trip-monitoring screen and its work: the company's platform parameters, the
// registry's resource and token, the load and its orders as the platforms want them, and the
// integration-log writers.

namespace integrations {

extern const char Q_Parametros_Monitoramento_SQL[];
extern const char Q_ParametrosIntegracao_SQL[];
extern const char Q_ValidaToken_SQL[];
extern const char Q_Romaneio_Monitoramento_SQL[];
extern const char Q_ValidaStatusRomaneio_SQL[];
extern const char Q_BuscaAjudanteRomaneio_SQL[];
extern const char Q_ValidaRotaIdRomaneio_SQL[];
extern const char Q_ValidaRotaMonitoramentoPOI_SQL[];
extern const char Monitoramento_GravaToken_SQL[];
extern const char Monitoramento_PonteiroRecurso_SQL[];
extern const char Monitoramento_StatusRomaneio_SQL[];
extern const char Q_InserirViagemTrafegus_SQL[];
extern const char Monitoramento_MotoristaTrafegus_SQL[];
extern const char Monitoramento_VeiculoTrafegus_SQL[];

}  // namespace integrations
