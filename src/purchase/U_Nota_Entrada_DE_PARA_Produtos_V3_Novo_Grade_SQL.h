#pragma once
// The statements of the third-generation import grid's checks.

namespace purchase {

extern const char Q_CfopEstadoV3_SQL[];
extern const char Q_AliquotasPisCofinsV3_SQL[];
extern const char Q_NotaRemessaV3_SQL[];
extern const char Q_EstoqueAlmoxarifadoV3_SQL[];

}  // namespace purchase
