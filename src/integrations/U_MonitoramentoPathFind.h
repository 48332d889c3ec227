#pragma once
// PathFind's calls of the trip-monitoring work: the loading confirmation with the route's points
// of interest, the trip release, its query and its reversal. Each moves the load's monitoring
// state and writes its log row; a failure ends the operation after its red line.
#include "integrations/U_MonitoramentoViagens.h"

namespace integrations {

class TPathFind : public IPathFind {
public:
    bool ConfirmarCarregamento(TMonitoramentoViagens& m, const QString& ARecurso) override;
    bool LiberarViagem(TMonitoramentoViagens& m, const QString& ARecurso) override;
    bool ConsultarLiberacaoViagem(TMonitoramentoViagens& m, const QString& ARecurso) override;
    bool ReverterLiberacaoViagem(TMonitoramentoViagens& m, const QString& ARecurso) override;
};

// Puts PathFind among the platforms of this build.
void RegistraMonitoramentoPathFind();

}  // namespace integrations
