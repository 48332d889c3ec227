/*
 * Carries a load through its release on PathFind by REST calls: loading confirmed (state 1),
 * release requested (2), release completed (3), and reversal back to 0. Each operation builds its
 * URL from the platform's resource, sends the call through pfEnvia, and judges the answer by its
 * HTTP code or by its "status" text. Success stores the new state and writes a log row; failure
 * goes through pfFalha, which fills the report fields and normally aborts. The objects hold no
 * state of their own: datasets, codes and messages live in the TMonitoramentoViagens passed in.
 */
#include "integrations/U_MonitoramentoPathFind.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "platform/db/DataSet.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace integrations {

using JsonPf = nlohmann::ordered_json;

namespace {

// The failures of the release calls are all logged under the loading confirmation.
const QString kPfRecursoFalha = QStringLiteral("confirmarCarregamento");

// The load's number is the key under which the successful calls write their log rows.
QString pfNumero(const TMonitoramentoViagens& m) { return QString::number(m.vSequencialRomaneio); }

// Reads the route id from the first row of the load's dataset, moving that shared cursor. A closed
// or empty dataset gives an empty text, which then takes the place of :idRoute in the URL.
QString pfRotaRomaneio(TMonitoramentoViagens& m) {
    platform::db::Query* q = m.Q_Romaneio;
    if (!q->Active() || q->IsEmpty()) return QString();
    q->First();
    return q->FieldByName(QStringLiteral("rota_monitoramento_id")).AsString();
}

// The report fields of a failed call, its red line, then the operation ends (silently: the
// line is the message) unless the member answers false on its own.
void pfFalha(TMonitoramentoViagens& m, const QString& envio, const QString& identificador, const QString& mensagem, bool aborta) {
    // The report fields are filled before the red line and the abort, because nothing after
    // rtl::Abort runs and whoever handles the abort can only read what is already in m.
    m.vRecurso = kPfRecursoFalha;
    m.vJsonEnvio = envio;
    m.vIdentificador = identificador;
    m.exibirLog(mensagem, kCorVermelho);
    if (aborta) rtl::Abort();
}

// One call of the release family: POST or GET to the resource's URL with the route in it and
// the empty object as body; the answer's text, or the error's when the peer gave none.
struct PfResposta {
    // Keeps its default value when the call throws, so the HTTP code means something only while
    // falhou is false.
    RespostaRest r;
    QString texto;
    // True only when the call threw. An answer with an error code leaves it false, which is why
    // callers test the code or the status as well.
    bool falhou = false;
};
// Clears the previous return message first, then turns a standard exception into falhou plus its
// text, so each operation can word its own failure instead of letting the exception escape.
PfResposta pfEnvia(TMonitoramentoViagens& m, const QByteArray& metodo, const QString& url, const QByteArray& corpo) {
    PfResposta p;
    m.vMsgRetorno.clear();
    try {
        p.r = m.ExecutaRest(metodo, url, corpo);
        p.texto = p.r.texto();
    } catch (const std::exception& e) {
        p.falhou = true;
        p.texto = platform::ui::ExceptionMessage(e);
    }
    return p;
}

// The member "status" of an answer that is a JSON object; none otherwise.
std::optional<QString> pfStatus(const QByteArray& corpo) {
    // parse throws on a body that is not JSON, and the catch turns that into "none". So
    // {"status":"DONE"} gives DONE, while {"status":3}, a list or an HTML page gives nothing.
    try {
        const JsonPf j = JsonPf::parse(corpo.toStdString());
        if (j.is_object() && j.contains("status") && j["status"].is_string()) return QString::fromStdString(j["status"].get<std::string>());
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

// Answers true only after a 200; a failure leaves by the abort in pfFalha, before the state or the
// success row is written.
bool TPathFind::ConfirmarCarregamento(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("confirmarCarregamento"),
                                            QStringLiteral("Enviando Carregamento dos Pedidos"));
    // One route: the current point's route id and the points from there on.
    platform::db::Query* q = m.Q_ValidaRotaMonitoramentoPOI;
    // The ordered JSON type keeps insertion order, so idRoute is written before pois.
    JsonPf rota = JsonPf::object();
    JsonPf pois = JsonPf::array();
    // Reading starts at the dataset's current row, not at the first, and ends at Eof. With points
    // A, B and C and the cursor on B, pois is ["B","C"]. The caller must position the cursor
    // before each call; at Eof the route goes without idRoute and with an empty list.
    if (q->Active() && !q->Eof()) {
        rota["idRoute"] = q->FieldByName(QStringLiteral("rota_monitoramento_id")).AsString().toStdString();
        for (; !q->Eof(); q->Next()) pois.push_back(q->FieldByName(QStringLiteral("rota_monitoramento_poi")).AsString().toStdString());
    }
    rota["pois"] = pois;
    // The body is a list holding one route. JsonPf::array states this outright, since plain braces
    // around a single JSON value may copy it instead of wrapping it, depending on the compiler.
    const QByteArray corpo = QByteArray::fromStdString(JsonPf::array({rota}).dump());
    const PfResposta p = pfEnvia(m, "POST", url, corpo);
    if (p.falhou || p.r.status != 200) {
        pfFalha(m, QString::fromUtf8(corpo), QStringLiteral("Confirmação de Careregamento Pendente"),
                QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + p.texto + QStringLiteral(", verique no console de integração"),
                true);
        return false;
    }
    m.vStatusCode = 200;
    m.GravaStatusMonitoramento(QStringLiteral("1"));
    m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, m.vStatusCode, pfNumero(m), QString::fromUtf8(corpo), p.texto,
                          QStringLiteral("Confirmação de Careregamento Concluído"));
    m.exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), kCorVerde);
    return true;
}

// Asks for the release without waiting for it. 202 is HTTP's "accepted, not yet done", hence state
// 2 here; state 3 is left to ConsultarLiberacaoViagem.
bool TPathFind::LiberarViagem(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = TMonitoramentoViagens::SubstituiMarcador(
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("liberarViagem"), QStringLiteral("Enviando Liberação de Viagem")),
        QStringLiteral(":idRoute"), pfRotaRomaneio(m));
    const PfResposta p = pfEnvia(m, "POST", url, "{}");
    if (p.falhou || p.r.status != 202) {
        // The request body is only an empty object, so the report keeps the URL, which carries the
        // route id.
        pfFalha(m, QStringLiteral("Apenas url: ") + url, QStringLiteral("Liberação de Viagem Pendente"),
                QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + p.texto, true);
        return false;
    }
    m.vStatusCode = 202;
    m.GravaStatusMonitoramento(QStringLiteral("2"));
    m.exibirLog(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento"),
                kCorDestaque);
    m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, m.vStatusCode, pfNumero(m), url, p.texto, QStringLiteral("Liberação de Viagem Concluído"));
    return true;
}

// Decides by the "status" text, not by the HTTP code. True means the answer was understood, not
// that the trip is released.
bool TPathFind::ConsultarLiberacaoViagem(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = TMonitoramentoViagens::SubstituiMarcador(
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("ConsultarLiberacaoViagem"), QStringLiteral("Consultando Liberação de Viagem")),
        QStringLiteral(":idRoute"), pfRotaRomaneio(m));
    const PfResposta p = pfEnvia(m, "GET", url, "{}");
    const std::optional<QString> status = p.falhou ? std::nullopt : pfStatus(p.r.corpo);
    if (!status) {
        pfFalha(m, QStringLiteral("Apenas url: ") + url, QStringLiteral("Processo de Liberação de Viagem Pendente"),
                QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + p.texto, true);
        return false;
    }
    // Another status means the release is still under way: the load keeps its state, no log row is
    // written, and the query can be repeated later.
    if (*status != QLatin1String("DONE")) {
        m.exibirLog(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), kCorDestaque);
        return true;
    }
    m.vStatusCode = static_cast<int>(p.r.status);
    m.GravaStatusMonitoramento(QStringLiteral("3"));
    m.exibirLog(QStringLiteral("Processo de Liberação de Viagem Concluído"), kCorVerde);
    m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, m.vStatusCode, pfNumero(m), url, p.texto, QStringLiteral("Processo de Liberação de Viagem Concluído"));
    return true;
}

// Here false does reach the caller, as pfFalha is told not to abort. As in the query, true only
// says that a status came back.
bool TPathFind::ReverterLiberacaoViagem(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = TMonitoramentoViagens::SubstituiMarcador(
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("ReverterLiberacaoViagem"), QStringLiteral("Cancelando Liberação de Viagem")),
        QStringLiteral(":idRoute"), pfRotaRomaneio(m));
    const PfResposta p = pfEnvia(m, "POST", url, "{}");
    const std::optional<QString> status = p.falhou ? std::nullopt : pfStatus(p.r.corpo);
    if (!status) {
        // The cancel answers false without ending the operation by itself.
        pfFalha(m, QStringLiteral("Apenas url: ") + url, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente"),
                QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - ") + p.texto, false);
        return false;
    }
    // Without REVERTED the release still stands, so the load's state is left alone and only the
    // red line tells the user.
    if (*status != QLatin1String("REVERTED")) {
        m.exibirLog(QStringLiteral("statuscode: ") + QString::number(p.r.status) + QStringLiteral(" error: ") + p.texto, kCorVermelho);
        return true;
    }
    m.vStatusCode = static_cast<int>(p.r.status);
    // Back to state 0, from which the loading can be confirmed again.
    m.GravaStatusMonitoramento(QStringLiteral("0"));
    m.exibirLog(QStringLiteral("Liberação de Viagem Cancelada"), kCorVerde);
    m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, m.vStatusCode, pfNumero(m), url, p.texto,
                          QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"));
    return true;
}

void RegistraMonitoramentoPathFind() {
    // Stores a factory, not an object: each use builds a fresh TPathFind owned by whoever called
    // the factory.
    Plataformas().pathFind = [] { return std::make_unique<TPathFind>(); };
}

}  // namespace integrations
