#pragma once
// The title detail's slip tab: the checks its actions make before handing over the work.

namespace receivables {

extern const char AbaBoleto_SituacaoNota_SQL[];
extern const char AbaBoleto_InstrucaoValor_SQL[];
extern const char AbaBoleto_VerficaConversao_SQL[];
extern const char AbaBoleto_RetiradaBanco_SQL[];
extern const char AbaBoleto_ConvenioPlugBoleto_SQL[];
extern const char AbaBoleto_ApagaInconsistencias_SQL[];
// The inconsistency screen's rows of one title.
extern const char AbaBoleto_Inconsistencias_SQL[];
// The inconsistencies of a run's titles (TITULOS: their keys, comma-separated), with each
// title's number, in the order they were written.
extern const char AbaBoleto_InconsistenciasDosTitulos_SQL[];

}  // namespace receivables
