#pragma once
// Ravex's REST calls of the trip-monitoring work (layout "X"): the orders with their master data
// (customer type, state, city, customer, products, items), the vehicle with its type and owner,
// the billed trip with its deliveries, notes and note items, its cancellation, and the routing
// return that turns the routes Ravex planned into released loads.
//
// Every member looks its resource up in the registry (a resource without login or not
// registered ends the operation after its red line), sends one request with the session's
// bearer token, counts as success a 200 whose "success" is true, and stores the id it got back
// ("data", or "id") on the system's row. Values go as JSON strings with a decimal point; dates
// as UTC with milliseconds and "Z".
#include <QDateTime>

#include "integrations/U_MonitoramentoViagens.h"

namespace platform::db {
class Query;
}

namespace integrations {

class TRavex : public IRavex {
public:
    TRavex();
    ~TRavex() override;

    // The dispatcher steps of the layout.
    void EnviaViagem(TMonitoramentoViagens& m) override;
    void CancelaViagem(TMonitoramentoViagens& m) override;
    void EnviaCarga(TMonitoramentoViagens& m) override;
    void EnviaPedidos(TMonitoramentoViagens& m) override;
    void RoteirizadorRetorno(TMonitoramentoViagens& m) override;
    void RoteirizadorCancelaRotas(TMonitoramentoViagens& m) override;
    void openQuerys(TMonitoramentoViagens& m, const QString& vProcesso) override;

    // Orders.
    bool enviarGrupoReferencia(TMonitoramentoViagens& m, const QString& ARecurso);
    bool ObterEstado(TMonitoramentoViagens& m, const QString& ARecurso);
    bool ObterCidade(TMonitoramentoViagens& m, const QString& ARecurso);
    bool enviarPontoReferencia(TMonitoramentoViagens& m, const QString& ARecurso);
    bool alterarPontoReferencia(TMonitoramentoViagens& m, const QString& ARecurso);
    bool enviarProdutos(TMonitoramentoViagens& m, const QString& ARecurso);
    bool enviarPedido(TMonitoramentoViagens& m, const QString& ARecurso);
    bool enviarItensPedido(TMonitoramentoViagens& m, const QString& ARecurso);
    // Cargo.
    bool enviarTipoVeiculo(TMonitoramentoViagens& m, const QString& ARecurso);
    bool localizarTransportadora(TMonitoramentoViagens& m, const QString& ARecurso);
    bool enviarVeiculoRavex(TMonitoramentoViagens& m, const QString& ARecurso);
    bool alterarVeiculoRavex(TMonitoramentoViagens& m, const QString& ARecurso);
    // The billed trip.
    bool localizarViagemFaturadaIdentificador(TMonitoramentoViagens& m, const QString& ARecurso);
    bool enviarViagemFaturada(TMonitoramentoViagens& m, const QString& ARecurso);
    bool localizarEntrega(TMonitoramentoViagens& m, const QString& ARecurso);
    bool enviarEntrega(TMonitoramentoViagens& m, const QString& ARecurso);
    bool enviarNotasFiscais(TMonitoramentoViagens& m, const QString& ARecurso);
    bool enviarItensNotasFiscais(TMonitoramentoViagens& m, const QString& ARecurso);
    bool cancelarViagemFaturada(TMonitoramentoViagens& m, const QString& ARecurso);
    // Routing.
    bool cancelarRota(TMonitoramentoViagens& m, const QString& ARecurso);
    bool cancelarPedido(TMonitoramentoViagens& m, const QString& ARecurso);
    bool obterRotas(TMonitoramentoViagens& m, const QString& ARecurso);
    bool obterItensRota(TMonitoramentoViagens& m, const QString& ARecurso, const QString& APlaca, qint64 idRetornoRoterizador);
    // The active vehicle of the plate; with none, the inconsistency row (committed), a red line
    // and a silent abort.
    qint64 obterCodigoVeiculoPlaca(TMonitoramentoViagens& m, const QString& placa, qint64 empresa, qint64 romaneio);
    // The refusal tests of an order; each shows its reason in red when it answers true.
    bool pedidoForaEmpresa(TMonitoramentoViagens& m, const QString& placa, qint64 empresa, qint64 pedido);
    bool pedidoVinculadoRomaneio(TMonitoramentoViagens& m, const QString& placa, qint64 empresa, qint64 pedido);
    bool pedidoCancelado(TMonitoramentoViagens& m, const QString& placa, qint64 empresa, qint64 pedido, qint64 romaneio);

    platform::db::Query* Q_ValidaClienteRavex;
    platform::db::Query* Q_Pedido;
    platform::db::Query* Q_Peso;
    platform::db::Query* Q_ItemPedido;
    platform::db::Query* Q_PedidoIntegracao;
    platform::db::Query* Q_ViagemFaturada;
    platform::db::Query* Q_Entregas;
    platform::db::Query* Q_NotasFiscais;
    platform::db::Query* Q_ItensNotasFiscais;
    platform::db::Query* Q_TipoVeiculo;
    platform::db::Query* Q_Veiculo;

private:
    QObject dono_;
    // The id the platform gave the note being sent, for its items.
    QString idNotaEnviada_;
};

// A local date and time as the platform writes it: UTC, milliseconds, "Z".
QString DataIsoRavex(const QDateTime& local);
// A number's text with a decimal point: a Brazilian "1.234,56" gives "1234.56".
QString NumeroRavex(QString texto);

// Puts Ravex among the platforms of this build.
void RegistraMonitoramentoRavex();

}  // namespace integrations
