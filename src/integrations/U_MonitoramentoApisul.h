#pragma once
// The ApisulLog trip registration (SMP) of the trip-monitoring work, for companies of layout "A":
// the load's trip declared as an SMP (vehicles with the tractor's tracker, driver, the company
// and the delivery customers as route points), its status read back and its cancellation. The
// load keeps the SMP as "<number>/<year>" in ID_INTEGRACAO_APISUL with the state 7 while it is
// valid. Every operation passes the registry's token of the resource "SMP"; the sent body kept
// in the integration log is the request with its token element emptied.
#include <QDateTime>
#include <QString>

#include <memory>

#include "integrations/U_MonitoramentoViagens.h"
#include "platform/net/SoapValue.h"

namespace platform::db {
class Query;
}

namespace integrations {

class TApisul : public IApisul {
public:
    TApisul();
    ~TApisul() override;

    // btnApisulEnviaClick: refused while the load holds an SMP; any failure is a red line and a
    // 500 row, never an exception.
    void Envia(TMonitoramentoViagens& m) override;
    // btnApisulBuscaClick: an SMP found cancelled, not approved or refused frees the load.
    void Busca(TMonitoramentoViagens& m) override;
    // btnApisulCancelaClick: a cancelled SMP frees the load.
    void Cancela(TMonitoramentoViagens& m) override;

    // The time-zone column of a state ("-03:00"); empty when the state has none.
    static QString obterFusoHorario(const QString& uf);
    // The SMP of the load's open datasets (Q_RomaneioApisul first), opening the vehicle, driver
    // and point datasets in turn; raises with a clear message for a load that cannot be sent.
    platform::net::soap::Message MontaSMP(TMonitoramentoViagens& m);
    // The start of the trip: the departure date, its time ("hh:mm:ss", the departure hour when
    // the load has one) and the offset of the time zone, when there is one.
    static platform::net::soap::XsDateTime InicioViagem(const QDateTime& dataSaida, const QString& horarioSaida, const QString& fuso);
    // The request as the log keeps it: the token element left empty.
    static QString RequisicaoSemToken(const QString& requisicao);

    platform::db::Query* Q_RomaneioApisul;
    platform::db::Query* Q_TipoOPeracaoApisul;
    platform::db::Query* Q_VeiculoApisul;
    platform::db::Query* Q_MotoristaApisul;
    platform::db::Query* Q_LocalEntregaApisul;

private:
    qint32 token = 0;
    std::unique_ptr<QObject> dono_;
};

// Puts the ApisulLog SMP among the platforms of this build.
void RegistraMonitoramentoApisul();

}  // namespace integrations
