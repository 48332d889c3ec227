#pragma once
// Trafegus's calls of the trip-monitoring work: the vehicle, driver, helper and carrier found or
// registered there before a trip, the trip inserted (U_MonitoramentoTrafegusViagem), made
// effective and cancelled, and the record updates.
// Every request carries the installation's application code (VELMO_TRAFEGUS_APP); without it
// nothing is sent.
#include "integrations/U_MonitoramentoViagens.h"

namespace integrations {

class TTrafegus : public ITrafegus {
public:
    bool BuscarVeiculoTrafegus(TMonitoramentoViagens& m, const QString& ARecurso) override;
    bool BuscarMotorista(TMonitoramentoViagens& m, const QString& ARecurso) override;
    bool BuscarAjudante(TMonitoramentoViagens& m, const QString& ARecurso) override;
    bool BuscarTransportador(TMonitoramentoViagens& m, const QString& ARecurso) override;
    bool InserirViagem(TMonitoramentoViagens& m, const QString& ARecurso) override;
    bool AtualizarViagem(TMonitoramentoViagens& m, const QString& ARecurso) override;
    bool CancelarViagem(TMonitoramentoViagens& m, const QString& ARecurso) override;

    bool EnviarVeiculoTrafegus(TMonitoramentoViagens& m, const QString& ARecurso);
    bool EnviarMotorista(TMonitoramentoViagens& m, const QString& ARecurso);
    bool EnviarAjudante(TMonitoramentoViagens& m, const QString& ARecurso);
    bool EnviarTransportador(TMonitoramentoViagens& m, const QString& ARecurso);
    bool AtualizarMotorista(TMonitoramentoViagens& m, const QString& ARecurso);
    bool AtualizarAjudante(TMonitoramentoViagens& m, const QString& ARecurso);
    bool AtualizarVeiculo(TMonitoramentoViagens& m, const QString& ARecurso);
};

// The application code of the installation ("" when the setting is not a three-digit number).
QString CodigoAplicacaoTrafegus();

// Puts Trafegus among the platforms of this build, and the e-document panels' trip send after
// a batch (RegistraMonitoramentoViagemPainel).
void RegistraMonitoramentoTrafegus();

}  // namespace integrations
