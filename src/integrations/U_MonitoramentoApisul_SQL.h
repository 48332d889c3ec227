#pragma once
// The texts of the SMP trip registration: the load, its vehicles, driver and route points as the
// SMP carries them, the operation type's service code, a state's time zone, and the load's SMP.

namespace integrations {

extern const char Q_RomaneioApisul_SQL[];
extern const char Q_TipoOPeracaoApisul_SQL[];
extern const char Q_VeiculoApisul_SQL[];
extern const char Q_MotoristaApisul_SQL[];
extern const char Q_LocalEntregaApisul_SQL[];
extern const char Apisul_FusoHorario_SQL[];
extern const char Apisul_GravaSMP_SQL[];
extern const char Apisul_LiberaSMP_SQL[];

}  // namespace integrations
