// The routing round trip on Ravex: the routes planned in the window since the last import become
// released loads with their orders linked in loading order, and a route can be cancelled there.
// Each route is written in a transaction of its own (its return row, its load and the orders it
// links), so a refused order never undoes the load its other orders point to.
#include "integrations/U_MonitoramentoRavex.h"
#include "integrations/U_MonitoramentoRavexFrame.h"
#include "integrations/U_MonitoramentoRavexRotas.h"
#include "integrations/U_MonitoramentoRavex_SQL.h"
#include "integrations/U_IntegracaoMonitoramentoViagens_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace integrations {

using namespace ravex;
using platform::db::Query;
using platform::db::Sql;

namespace {

// Serves both for reading the window ends and for writing the pointer, so the two stay compatible.
// Case matters: MM is the month, mm the minutes, and hh without an AM/PM mark counts 24 hours.
const QString kRtFormatoPonteiro = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// This record and the next differ only in the resource name, which tells the console which of the
// two cancelling calls failed. Both end by aborting, so a caller gets no false back from Falha.
const FalhaRavex kRtCancelaRota{QStringLiteral("cancelarRota"), QStringLiteral("Cancelamento da Roteirização Pendente"),
                                QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - "),
                                kSufixoVerifique, FimFalha::Aborta};
const FalhaRavex kRtCancelaPedido{QStringLiteral("cancelarPedido"), QStringLiteral("Cancelamento da Roteirização Pendente"),
                                  QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - "),
                                  kSufixoVerifique, FimFalha::Aborta};

platform::db::Database& rtBanco() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// A pointer or window end ("dd/mm/yyyy hh24:mi:ss", local time) as the platform's query wants it.
QString rtJanela(const QString& texto, const QDateTime& semValor) {
    // Empty text or text in another layout gives an invalid date, and the caller's default takes
    // its place. In a UTC-3 zone, 14:30:00 goes out as 17:30:00.000Z.
    QDateTime d = QDateTime::fromString(texto.trimmed(), kRtFormatoPonteiro);
    if (!d.isValid()) d = semValor;
    return DataIsoRavex(d);
}

// What the step that failed left for the operation's log row.
struct RtFalha {
    long status = 0;
    QString resposta;
};

}  // namespace

qint64 TRavex::obterCodigoVeiculoPlaca(TMonitoramentoViagens& m, const QString& placa, qint64 empresa, qint64 romaneio) {
    const QString codigo = Sql(Ravex_VeiculoPlaca_SQL, {{"placa", placa}}).Text();
    if (!codigo.isEmpty()) return codigo.toLongLong();
    // obterRotas calls this before it opens the route's transaction, so the row is committed by
    // itself and outlives the abort below. Called inside that transaction, it would share the
    // route's fate.
    platform::db::EmTransacao(rtBanco(), [&] {
        Sql(Ravex_InsereInconsistencia_SQL, {{"sequencial_romaneio", romaneio}, {"codigo_empresa", empresa}, {"placa", placa}}).Exec();
    });
    m.exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), kCorVermelho);
    // Abort throws, which is why no value is returned on this path.
    rtl::Abort();
}

// Here a missing row means refusal; in the two tests that follow, a found row does.
bool TRavex::pedidoForaEmpresa(TMonitoramentoViagens& m, const QString&, qint64 empresa, qint64 pedido) {
    if (!Sql(Ravex_PedidoDaEmpresa_SQL, {{"sequencial_pedido", pedido}, {"codigo_empresa", empresa}}).Text().isEmpty()) return false;
    m.exibirLog(QStringLiteral("Pedido não é da empresa corrente"), kCorVermelho);
    return true;
}

bool TRavex::pedidoVinculadoRomaneio(TMonitoramentoViagens& m, const QString&, qint64 empresa, qint64 pedido) {
    if (Sql(Ravex_PedidoVinculado_SQL, {{"sequencial_pedido", pedido}, {"codigo_empresa", empresa}}).Text().isEmpty()) return false;
    m.exibirLog(QStringLiteral("Pedido já está vinculado a um romaneio"), kCorVermelho);
    return true;
}

bool TRavex::pedidoCancelado(TMonitoramentoViagens& m, const QString&, qint64 empresa, qint64 pedido, qint64 romaneio) {
    if (Sql(Ravex_PedidoCancelado_SQL, {{"sequencial_pedido", pedido}, {"codigo_empresa", empresa}}).Text().isEmpty()) return false;
    m.exibirLog(QStringLiteral("O Pedido %1 está cancelado e não será vinculado ao Romaneio %2").arg(pedido).arg(romaneio), kCorVermelho);
    return true;
}

// Links a route's orders to the load in m.vSequencialRomaneio, within the transaction obterRotas
// has opened. False means that at least one order was refused, but the remaining ones were still
// tried. A failed request or statement leaves by exception instead, so the caller can tell a
// partial route from a broken one.
bool TRavex::obterItensRota(TMonitoramentoViagens& m, const QString& ARecurso, const QString& APlaca, qint64 idRetornoRoterizador) {
    const QString url = TMonitoramentoViagens::SubstituiMarcador(
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("obterItensRotas"), QStringLiteral("Localizando Ítens Rotas...")),
        QStringLiteral(":id_rota"), m.vIdRota);
    // Declared outside the try so that the handler can still report the status and text received.
    Resposta r;
    try {
        r = Envia(m, "GET", url, "{}");
        if (!r.ok) rtl::Abort();
        m.vStatusCode = static_cast<int>(r.status);
        const QString chave = r.id();
        bool resultado = true;
        // Loading orders 1, null, 3 are stored as 1, 1, 3; a null on the first item is stored as
        // 0. The value is taken over before the refusal tests, so a refused item also passes its
        // order on to the next.
        qint64 ordem = 0;
        for (const ItemRotaRavex& item : LeItensRotaRavex(r.texto)) {
            const qint64 pedido = item.pedido;
            // Without a loading order the item keeps the previous item's.
            if (item.ordemCarregamento) ordem = *item.ordemCarregamento;
            // The second test runs only when the first lets the order through, so a refused order
            // shows one reason. Either refusal makes the whole route incomplete.
            if (pedidoForaEmpresa(m, APlaca, m.vCodigoEmpresa, pedido) || pedidoVinculadoRomaneio(m, APlaca, m.vCodigoEmpresa, pedido)) {
                resultado = false;
                m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, m.vStatusCode, chave, QStringLiteral("{}"), r.texto,
                                      QStringLiteral("Atualização de Ítens Rotas Pendente"));
                continue;
            }
            // A cancelled order is skipped and logged but leaves the result alone: a route whose
            // only skipped orders are cancelled still counts as complete, and the run goes on to
            // the next one.
            if (pedidoCancelado(m, APlaca, m.vCodigoEmpresa, pedido, m.vSequencialRomaneio)) {
                m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, m.vStatusCode, chave, QStringLiteral("{}"), r.texto,
                                      QStringLiteral("O Pedido %1 está cancelado e não será vinculado ao Romaneio %2").arg(pedido).arg(m.vSequencialRomaneio));
                continue;
            }
            // The return row keeps the plate and loading order of the planned route; the statement
            // after it ties the order itself to the load, which obterRotas has already inserted.
            Sql(Ravex_InsereRetornoPedido_SQL, {{"id_retorno_roteirizador", idRetornoRoterizador},
                                                {"codigo_empresa", m.vCodigoEmpresa},
                                                {"placa", APlaca},
                                                {"ordem_carregamento", ordem},
                                                {"sequencial_pedido", pedido}})
                .Exec();
            Sql(Ravex_VinculaPedido_SQL, {{"sequencial_romaneio", m.vSequencialRomaneio}, {"sequencial_pedido", pedido}}).Exec();
            m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, m.vStatusCode, chave, QStringLiteral("{}"), r.texto,
                                  QStringLiteral("Atualização de Ítens Rotas Concluído"));
        }
        return resultado;
    } catch (const std::exception& e) {
        // The platform's own text is preferred; the exception's message serves when nothing was
        // received.
        const QString resposta = r.texto.isEmpty() ? platform::ui::ExceptionMessage(e) : r.texto;
        m.vStatusCode = static_cast<int>(r.status);
        m.vRecurso = QStringLiteral("obterRotas");
        m.vJsonEnvio = QStringLiteral("{}");
        m.vIdentificador = QStringLiteral("Atualização de Ítens Rotas Pendente");
        m.exibirLog(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ") + resposta + QStringLiteral(", verifique no console de integração"),
                    kCorVermelho);
        rtl::Abort();
    }
}

// Fetches the planned routes and handles them one at a time: number, vehicle, then a transaction
// for the return row, the load and its orders. False comes back only for a route with a refused
// order; other failures end in the handler, which aborts.
bool TRavex::obterRotas(TMonitoramentoViagens& m, const QString& ARecurso) {
    QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("obterRotas"), QStringLiteral("Localizando Rotas"));
    // Read before the loop, because obterItensRota looks up a resource of its own and the pointer
    // update at the end must name this one.
    const qint64 idRecurso = Campo(m.Q_ParametrosIntegracao, "id_integracao_recurso").toLongLong();
    // The stored moments are local time; the platform reads them as UTC.
    const QDateTime agora = rtl::Now();
    // The parameters are appended as they stand, so the registered address must already end with
    // the character that introduces them. Without stored ends the window runs from one day before
    // now to one day after.
    url += QStringLiteral("pDataInicial=") + Segmento(rtJanela(Campo(m.Q_ParametrosIntegracao, "dataInicial"), agora.addDays(-1))) +
           QStringLiteral("&pDataFinal=") + Segmento(rtJanela(Campo(m.Q_ParametrosIntegracao, "dataFinal"), agora.addDays(1)));
    Resposta r;
    try {
        r = Envia(m, "GET", url, "{}");
        // With no answer there is nothing to log, so this goes straight to the handler; an answer
        // that reports failure first leaves its row in the integration log.
        if (!r.respondeu) throw rtl::Exception(r.texto);
        const QString chave = r.id();
        if (!r.ok) {
            m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, static_cast<int>(r.status), chave, QStringLiteral("{}"), r.texto,
                                  QStringLiteral("Rotas Pendente"));
            rtl::Abort();
        }
        m.vStatusCode = static_cast<int>(r.status);
        const std::vector<RotaRavex> rotas = LeRotasRavex(r.texto);
        QString resumo;
        // No routes counts as success: the run is logged and true returned, but the pointer is
        // left where it was. An answer without a "data" array also ends up here.
        if (rotas.empty()) {
            m.exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), kCorDestaque);
            resumo = QStringLiteral("Roteirização id: ") + m.vIdRota + QStringLiteral(" concluída...");
        } else {
            m.exibirLog(QStringLiteral("Rotas Localizadas"), kCorPreto);
            for (const RotaRavex& rota : rotas) {
                m.exibirLog(QStringLiteral("Iniciando Roteirização"), kCorPreto);
                const QString frete = m.vFretePadrao.trimmed().isEmpty() ? QStringLiteral("0") : m.vFretePadrao.trimmed();
                // Drawn ahead of the vehicle lookup because an inconsistency row has to quote it.
                // A sequence does not roll back, so a route that aborts leaves a gap in the load
                // numbers.
                m.vSequencialRomaneio = TMonitoramentoViagens::Sequence(QStringLiteral("VELMO_VEN.SQ_ROMANEIO"));
                const QString placa = rota.placa;
                const rtl::Decimal km = rota.km;
                const qint64 veiculoCodigo = obterCodigoVeiculoPlaca(m, placa, m.vCodigoEmpresa, m.vSequencialRomaneio);
                // obterItensRota builds its address from this field, so it must be set before that
                // call.
                m.vIdRota = rota.id;
                const qint64 retorno = TMonitoramentoViagens::Sequence(QStringLiteral("VELMO_VEN.SQ_RETORNO_ROTEIRIZADOR"));
                // Carries the items' result out of the lambda. A refused order must not throw
                // there: the lambda ends normally, the transaction commits, and only then is the
                // flag tested.
                bool completa = true;
                platform::db::EmTransacao(rtBanco(), [&] {
                    // The return row goes first, then the load that names it, then the orders that
                    // name both.
                    Sql(Ravex_InsereRetorno_SQL, {{"id_retorno_roteirizador", retorno}, {"codigo_empresa", m.vCodigoEmpresa}}).Exec();
                    Sql(Ravex_InsereRomaneio_SQL, {{"id_integracao_ravex", m.vIdRota},
                                                   {"id_retorno_roteirizador", retorno},
                                                   {"sequencial_romaneio", m.vSequencialRomaneio},
                                                   {"codigo_empresa", m.vCodigoEmpresa},
                                                   {"codigo_modalidade_frete", frete},
                                                   {"km", km.toString()},
                                                   {"codigo_veiculo", veiculoCodigo}})
                        .Exec();
                    completa = obterItensRota(m, QStringLiteral("obterItensRota"), placa, retorno);
                });
                // A refused order keeps the route's load and the orders linked to it, and ends the run.
                if (!completa) return false;
                // Overwritten by each route, so the log row after the loop names the last one:
                // with routes 71 and 72 it says 72.
                resumo = QStringLiteral("Roteirização id: ") + m.vIdRota + QStringLiteral(" concluída...");
                m.exibirLog(resumo, kCorVerde);
            }
            // Reached only when every route was completed; a refused order or an abort leaves the
            // pointer unmoved. The moment is written as local time, which rtJanela converts when
            // it reads such a text.
            Sql(Monitoramento_PonteiroRecurso_SQL, {{"ponteiro_integracao", rtl::Now().toString(kRtFormatoPonteiro)},
                                                    {"id_integracao_recurso", idRecurso}})
                .Exec();
        }
        m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, m.vStatusCode, chave, QStringLiteral("{}"), r.texto, resumo);
        return true;
    } catch (const std::exception&) {
        // Stays 0 when no answer came.
        m.vStatusCode = static_cast<int>(r.status);
        m.vRecurso = QStringLiteral("obterRotas");
        m.vJsonEnvio = QStringLiteral("{}");
        m.vIdentificador = QStringLiteral("Atualização de Rotas Pendente");
        m.exibirLog(QStringLiteral("Atenção! Falha na Atualização de Rotas"), kCorVermelho);
        rtl::Abort();
    }
}

// Login is attempted only once the parameters are valid. The result of obterRotas can be dropped
// because the refusals have already shown their red lines.
void TRavex::RoteirizadorRetorno(TMonitoramentoViagens& m) {
    if (!m.ValidaParametrizacao(m.vIdApi, m.Layout()) || !m.Autenticacao(m.vIdApi, QStringLiteral("Authenticate"))) return;
    obterRotas(m, QStringLiteral("obterRotas"));
}

// Second half of a cancellation, called by cancelarRota with the same route number in the address.
// The success line is shown here, since only now have both calls gone through.
bool TRavex::cancelarPedido(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = TMonitoramentoViagens::SubstituiMarcador(
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("cancelarPedido"), QStringLiteral("Cancelando Pedidos...")),
        QStringLiteral(":roteiro_integracao_ravex"), QString::number(m.vidRetornoRoteirizador));
    const Resposta r = Envia(m, "PUT", url, "{}");
    if (!r.ok) return Falha(m, kRtCancelaPedido, r, QStringLiteral("{}"));
    // An accepted answer has status 200 by definition, so the constant equals r.status.
    m.vStatusCode = 200;
    m.exibirLog(QStringLiteral("Roteirização Cancelada com sucesso..."), kCorVerde);
    Log(m, ARecurso, r, QString::number(m.vidRetornoRoteirizador), QStringLiteral("{}"), r.data());
    return true;
}

// Cancels the route first and its orders second; the orders are not touched if the platform
// refuses the route. The log rows come in the opposite order, the orders' row before the route's.
bool TRavex::cancelarRota(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = TMonitoramentoViagens::SubstituiMarcador(
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("cancelarRota"), QStringLiteral("Cancelando Rota...")),
        QStringLiteral(":roteiro_integracao_ravex"), QString::number(m.vidRetornoRoteirizador));
    const Resposta r = Envia(m, "PUT", url, "{}");
    if (!r.ok) return Falha(m, kRtCancelaRota, r, QStringLiteral("{}"));
    m.vStatusCode = 200;
    if (cancelarPedido(m, QStringLiteral("cancelarPedido")))
        Log(m, ARecurso, r, QString::number(m.vidRetornoRoteirizador), QStringLiteral("{}"), r.data());
    return true;
}

// The caller must have put the route to cancel in m.vidRetornoRoteirizador; both calls read it
// from there.
void TRavex::RoteirizadorCancelaRotas(TMonitoramentoViagens& m) {
    if (!m.ValidaParametrizacao(m.vIdApi, m.Layout()) || !m.Autenticacao(m.vIdApi, QStringLiteral("Authenticate"))) return;
    // Route 0 is no route: nothing is sent without the one to cancel.
    if (m.vidRetornoRoteirizador <= 0) {
        m.exibirLog(QStringLiteral("Atenção! Rota não informada para o cancelamento da roteirização."), kCorVermelho);
        return;
    }
    cancelarRota(m, QStringLiteral("cancelarRota"));
}

}  // namespace integrations
