#pragma once
// The statements of the purchase note's conference page.

namespace purchase {

extern const char Q_DivergenciaRecepcaoFisica_SQL[];
extern const char Q_DivergenciaRecepcaoFisicaDet_SQL[];
extern const char Q_DivergenciaCompra_SQL[];
extern const char Q_ItensOcorencias_SQL[];
extern const char ExistemItensCompostos_SQL[];
extern const char RetornaSituacaoNfe_SQL[];
extern const char Q_Protocolo_SQL[];

}  // namespace purchase
