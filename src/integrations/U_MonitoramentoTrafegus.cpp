/*
 * Looks up, sends and updates a load's vehicle, driver, helper and carrier on the Trafegus
 * platform, and moves its trip to the effective or cancelled state. Each such method fills a plain
 * struct with the texts, flags and callbacks of its call and hands it to one of four shared
 * routines: search, send, update or trip state. A search that gets no code back runs the matching
 * send through a callback. Every request gets its address from InicioTrafegus and then goes
 * through EnviaTrafegus, which also parses the answer. The load's queries and the last status,
 * message and error fields live in the TMonitoramentoViagens passed in, so the load must be read
 * before these calls.
 */
#include "integrations/U_MonitoramentoTrafegus.h"

#include <QRegularExpression>
#include <QUrl>

#include <nlohmann/json.hpp>

#include "integrations/U_IntegracaoMonitoramentoViagens_SQL.h"
#include "integrations/U_MonitoramentoTrafegusViagem.h"
#include "integrations/U_MonitoramentoTrafegus_Chamada.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace integrations {

using JsonTf = nlohmann::ordered_json;
using platform::db::Query;
using platform::db::Sql;

namespace {

// A null, closed or empty query gives an empty text instead of an error, so a caller can't tell a
// load that was not read from a blank field.
QString tfCampo(Query* q, const char* campo) {
    return q && q->Active() && !q->IsEmpty() ? q->FieldByName(QString::fromLatin1(campo)).AsString() : QString();
}
std::string tfStd(const QString& s) { return s.toStdString(); }
QString tfNumero(const TMonitoramentoViagens& m) { return QString::number(m.vSequencialRomaneio); }

// A string is taken without its JSON quotes, which dump() would keep. Null becomes an empty text,
// and other values keep their JSON form: 123 gives "123", an array its whole bracketed text.
QString tfTextoJson(const JsonTf& v) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_null()) return QString();
    return QString::fromStdString(v.dump());
}

using RespostaTf = RespostaTrafegus;
QString tfInicio(TMonitoramentoViagens& m, const QString& ARecurso, const QString& membro, const QString& inicio, bool levanta = false) {
    return InicioTrafegus(m, ARecurso, membro, inicio, levanta);
}
RespostaTf tfEnvia(TMonitoramentoViagens& m, const QByteArray& metodo, const QString& url, const QByteArray& corpo, QString& resposta,
                   bool verificaStatus) {
    return EnviaTrafegus(m, metodo, url, corpo, resposta, verificaStatus);
}

QString tfMensagem(const std::exception& e) { return platform::ui::ExceptionMessage(e); }

// A key appended to the resource's URL is one path segment of the platform's address.
QString tfSegmento(const QString& valor) { return QString::fromLatin1(QUrl::toPercentEncoding(valor)); }

// The send resources take a list under the record's name: "veiculo" with {"placa":"X"} gives
// {"veiculo":[{"placa":"X"}]}. The explicit array() keeps the list even for this single object.
QByteArray tfEmbrulha(const char* entidade, const JsonTf& objeto) {
    JsonTf j = JsonTf::object();
    j[entidade] = JsonTf::array({objeto});
    return QByteArray::fromStdString(j.dump());
}

// Serves drivers and helpers alike: both are entities here, and the same statement gets the
// platform's code with the entity's id.
void tfGravaMotorista(const QString& codigo, const QString& entidade) {
    Sql(Monitoramento_MotoristaTrafegus_SQL, {{"id_motorista_trafegus", codigo}, {"id_entidade", entidade}}).Exec();
}
void tfGravaVeiculo(const QString& codigo, const QString& equipamento) {
    Sql(Monitoramento_VeiculoTrafegus_SQL, {{"id_integracao_trafegus", codigo}, {"codigo_equipamento", equipamento}}).Exec();
}

// What sets one search apart from the others.
struct BuscaTf {
    // membro names the resource for the address and for the failure fields, valor becomes the last
    // path segment, and chave is the key of the log row. envioFalha is what vJsonEnvio shows after
    // a failure.
    QString membro, inicio, valor, identificador, chave, envioFalha, falha;
    QString achou, naoAchou;
    CorLog corAchou = kCorVerde, corNaoAchou = kCorPreto;
    // With logAntes the row is written for found and not found alike; without it a search that
    // finds nothing leaves no row of its own. levanta turns a missing application code into an
    // exception instead of a log line and an abort.
    bool logAntes = false, sucesso = true, falhaMsg = true, usaEnvio = false, levanta = false;
    std::function<void(const QString&)> grava;
    // Called without a check when no code comes back, so every search has to set it; grava may
    // stay empty.
    std::function<bool()> envia;
};

// Returns true when the record was found. When it was not, the result is that of the send only if
// usaEnvio is set, otherwise true. Failures are logged, copied into the state fields and thrown on
// to the caller.
bool tfBusca(TMonitoramentoViagens& m, const QString& ARecurso, const BuscaTf& b) {
    // Built outside the try, so a missing configuration is reported by InicioTrafegus alone and
    // does not get this search's failure line as well.
    const QString url = tfInicio(m, ARecurso, b.membro, b.inicio, b.levanta) + tfSegmento(b.valor);
    QString resposta;
    try {
        // The status check is on here: a rejected status must not be read as "not found", which
        // would start an insert of a record that may already exist.
        const RespostaTf a = tfEnvia(m, "GET", url, "{}", resposta, true);
        const QString codigo = TMonitoramentoViagens::getCamposJsonString(a.texto, QStringLiteral("codigo"));
        auto log = [&] { m.gravarLogIntegracao(ARecurso, 2, m.vIdApi, static_cast<int>(a.status), b.chave, url, a.texto, b.identificador); };
        if (b.logAntes) log();
        if (!codigo.isEmpty()) {
            m.exibirLog(b.achou, b.corAchou);
            if (b.sucesso) m.vMsgRetorno = QStringLiteral("Sucesso");
            // Written before the code is stored, so the answer is on record even if the database
            // update then fails.
            if (!b.logAntes) log();
            if (b.grava) b.grava(codigo);
            return true;
        }
        m.exibirLog(b.naoAchou, b.corNaoAchou);
        const bool enviado = b.envia();
        return b.usaEnvio ? enviado : true;
    } catch (const std::exception& e) {
        // Also a failed send of the record lands here, after its own line.
        m.vStatusCode = static_cast<int>(m.StatusUltimaResposta());
        m.vRecurso = b.membro;
        m.vJsonEnvio = b.envioFalha;
        m.vIdentificador = b.identificador;
        if (b.falhaMsg) m.vMsgRetorno = QStringLiteral("Falha");
        // The platform's own answer is preferred to the exception's text. It is empty when the
        // request brought no body, and only then does the exception speak.
        m.exibirLog(b.falha + (resposta.isEmpty() ? tfMensagem(e) : resposta), kCorVermelho);
        throw;
    }
}

// What sets one record send apart from the others.
struct EnvioTf {
    QString membro, inicio, identificador, chave, sucesso, falha;
    // entidade is the name the object is wrapped under; chaveSucesso is the key whose value in the
    // answer proves the record was accepted. That key differs by record, for example
    // codigo_veiculo for the vehicle and codigo_embarcador for the helper.
    const char* entidade = "";
    const char* chaveSucesso = "";
    JsonTf objeto;
    bool primeiroErro = false;  // the refusal shows the first error only
    bool logAntes = false;      // the row is written whatever the outcome
    bool marcaErro = true, logRecusa = true, msgRetorno = true;
    bool propaga = false;       // a failure goes up to the search with only its own line
    std::function<void(const QString&)> grava;
};

// A refusal by the platform is not an exception: it is shown and the method still returns true.
// Callers that need to know must look at vErro or vMsgRetorno, as far as marcaErro and msgRetorno
// let them be set.
bool tfEnvio(TMonitoramentoViagens& m, const QString& ARecurso, const EnvioTf& d) {
    const QString url = tfInicio(m, ARecurso, d.membro, d.inicio);
    const QByteArray corpo = tfEmbrulha(d.entidade, d.objeto);
    const QString envio = QString::fromUtf8(corpo);
    QString resposta;
    // Declared before the try because the handler reads its error text. If the call itself throws,
    // it is still as first built and the handler falls back to the raw answer.
    RespostaTf a;
    try {
        // The status check is off so that an error answer in JSON reaches the refusal branch
        // below, where its error text is shown.
        a = tfEnvia(m, "POST", url, corpo, resposta, false);
        const QString codigo = TMonitoramentoViagens::getCamposJsonString(a.texto, QString::fromLatin1(d.chaveSucesso));
        auto log = [&](int status) { m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, status, d.chave, envio, a.texto, d.identificador); };
        if (d.logAntes) log(static_cast<int>(a.status));
        if (!codigo.isEmpty()) {
            // Stored before the success line, so a failing database update ends in the handler and
            // the clerk is not told that the send succeeded.
            if (d.grava) d.grava(codigo);
            if (d.msgRetorno) m.vMsgRetorno = QStringLiteral("Sucesso");
            m.exibirLog(d.sucesso, kCorVerde);
            if (!d.logAntes) log(static_cast<int>(a.status));
            return true;
        }
        m.exibirLog(QStringLiteral("Falha! ") + (d.primeiroErro ? a.primeiroErro() : a.erro()), kCorVermelho);
        if (d.marcaErro) m.vErro = true;
        if (d.msgRetorno) m.vMsgRetorno = QStringLiteral("Falha");
        // The row gets 999 in place of the HTTP status, because acceptance is judged by the
        // returned code and a refusal need not carry an error status.
        if (d.logRecusa) log(999);
        return true;
    } catch (const std::exception& e) {
        QString erro = d.primeiroErro ? a.primeiroErro() : a.erro();
        // Without an error of the platform the clerk sees why the send failed.
        if (erro.isEmpty()) erro = resposta.isEmpty() ? tfMensagem(e) : resposta;
        // The state fields are left alone here: the search that started the send catches the
        // rethrown exception and fills them with its own resource and key.
        if (d.propaga) {
            m.exibirLog(d.falha + erro, kCorVermelho);
            throw;
        }
        m.vStatusCode = static_cast<int>(m.StatusUltimaResposta());
        m.vRecurso = d.membro;
        m.vJsonEnvio = envio;
        m.vIdentificador = d.identificador;
        m.vMsgRetorno = QStringLiteral("Falha");
        m.exibirLog(d.falha + erro, kCorVermelho);
        rtl::Abort();
    }
}

// The trip's state on the platform: 1 makes it effective, 2 cancels it.
struct StatusViagemTf {
    // estado is the status stored for the load, novoStatus the one sent to the platform, and the
    // two numberings differ: making a trip effective sends 1 and stores "2", cancelling sends 2
    // and stores "3".
    QString membro, inicio, logIdentificador, falhaIdentificador, falha, falhaFim, sucesso, estado;
    int novoStatus = 1;
    // aborta decides how a failed call ends: with an abort, or with a plain false that lets the
    // caller go on.
    bool logRecusa = true, aborta = true;
};

// False comes back only after an exception with aborta off. A status other than 201 is shown, sets
// the message to "Falha" and still returns true.
bool tfStatusViagem(TMonitoramentoViagens& m, const QString& ARecurso, const StatusViagemTf& d) {
    const QString base = tfInicio(m, ARecurso, d.membro, d.inicio);
    // Read again before the address is built, so that a trip id stored since the load was last
    // read is the one used.
    m.CarregaDadosRomaneio(m.vCodigoEmpresa, m.vSequencialRomaneio);
    // The trip id sits inside the address, not at its end: an id of 45 replaces the marker
    // :id_viagem with 45.
    const QString url = TMonitoramentoViagens::SubstituiMarcador(base, QStringLiteral(":id_viagem"), tfCampo(m.Q_Romaneio, "id_viagem_trafegus"));
    JsonTf corpo = JsonTf::object();
    // The inner braces hold a name and a value, which the JSON library turns into an object. For
    // the effective state the body is {"status_viagem":{"id_novo_status":1}}.
    corpo["status_viagem"] = JsonTf{{"id_novo_status", d.novoStatus}};
    // The platform's documented body starts with a blank.
    const QByteArray texto = " " + QByteArray::fromStdString(corpo.dump());
    QString resposta;
    try {
        const RespostaTf a = tfEnvia(m, "PUT", url, texto, resposta, false);
        auto log = [&] {
            m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, static_cast<int>(a.status), tfNumero(m), QStringLiteral("{}"), a.texto, d.logIdentificador);
        };
        // Only 201 counts as done, and only then does the load's stored status change. An answer
        // of 200 takes the refusal path, unlike in tfAtualiza.
        if (a.status == 201) {
            m.vStatusCode = 201;
            m.GravaStatusMonitoramento(d.estado);
            m.exibirLog(d.sucesso, kCorVerde);
            m.vMsgRetorno = QStringLiteral("Sucesso");
            log();
            return true;
        }
        m.exibirLog(a.texto, kCorVermelho);
        m.vMsgRetorno = QStringLiteral("Falha");
        if (d.logRecusa) log();
        return true;
    } catch (const std::exception& e) {
        m.vStatusCode = static_cast<int>(m.StatusUltimaResposta());
        // A failed effective call is reported as efetivarviagem and not by its resource name, so
        // code that compares vRecurso has to use that spelling.
        m.vRecurso = d.membro == QLatin1String("AtualizarViagem") ? QStringLiteral("efetivarviagem") : d.membro;
        m.vJsonEnvio = QStringLiteral("{}");
        m.vIdentificador = d.falhaIdentificador;
        m.vMsgRetorno = QStringLiteral("Falha");
        m.exibirLog(d.falha + (resposta.isEmpty() ? tfMensagem(e) : resposta) + d.falhaFim, kCorVermelho);
        if (d.aborta) rtl::Abort();
        return false;
    }
}

// A record update: PUT of the bare object to the resource followed by the record's key.
struct AtualizacaoTf {
    QString membro, inicio, valor, identificador, chave, falha;
    JsonTf objeto;
    // Picks the platform's code out of the answer, since the key differs by record. It and grava
    // are called without a check, so both must be set.
    std::function<QString(const RespostaTf&)> codigo;
    std::function<void(const QString&)> grava;
};

// Gives true only for an answer of 200. A request, parse or database failure is logged and
// returned as false rather than thrown, so a failed update does not by itself stop the caller.
bool tfAtualiza(TMonitoramentoViagens& m, const QString& ARecurso, const AtualizacaoTf& d) {
    const QString url = tfInicio(m, ARecurso, d.membro, d.inicio) + tfSegmento(d.valor);
    const QByteArray corpo = QByteArray::fromStdString(d.objeto.dump());
    QString resposta;
    try {
        const RespostaTf a = tfEnvia(m, "PUT", url, corpo, resposta, false);
        if (a.status == 200) {
            m.exibirLog(d.inicio == QStringLiteral("Atualizando judante") ? QStringLiteral("Atualizando motorista") : d.inicio, kCorPreto);
            const QString c = d.codigo(a);
            // An answer without a code is still a successful update; the code already stored is
            // then left as it is.
            if (!c.isEmpty()) d.grava(c);
        } else {
            m.exibirLog(a.texto, kCorVermelho);
        }
        m.gravarLogIntegracao(ARecurso, 1, m.vIdApi, m.vStatusCode, d.chave, QString::fromUtf8(corpo), a.texto, d.identificador);
        return a.status == 200;
    } catch (const std::exception& e) {
        m.vStatusCode = static_cast<int>(m.StatusUltimaResposta());
        m.vRecurso = d.membro;
        m.vJsonEnvio = QString::fromUtf8(corpo);
        m.vIdentificador = d.identificador;
        m.vMsgRetorno = QStringLiteral("Falha");
        m.exibirLog(d.falha + (resposta.isEmpty() ? tfMensagem(e) : resposta), kCorVermelho);
        return false;
    }
}

// The load's first helper (the platform takes one).
QString tfAjudante(TMonitoramentoViagens& m, const char* campo) { return tfCampo(m.Q_BuscaAjudanteRomaneio, campo); }

// The query is created on first use as a named child of the monitoring object, found again by that
// name and deleted with it. This lets the carrier's send read the row that its search opened.
Query* tfViagem(TMonitoramentoViagens& m) {
    auto* q = m.findChild<Query*>(QStringLiteral("Q_InserirViagemTrafegus"), Qt::FindDirectChildrenOnly);
    if (!q) {
        q = new Query(&m);
        q->setObjectName(QStringLiteral("Q_InserirViagemTrafegus"));
        q->SetSql(QString::fromUtf8(Q_InserirViagemTrafegus_SQL));
    }
    return q;
}

}  // namespace

// The key is tested first because reading a missing key of a constant JSON object is undefined. An
// answer that never parsed to an object gives an empty text.
QString RespostaTrafegus::erro() const { return objeto && json.contains("error") ? tfTextoJson(json["error"]) : QString(); }

// For {"error":["a","b"]} this gives a, where erro() gives the whole list as JSON text. An empty
// list gives an empty text, and a single value is returned as it is.
QString RespostaTrafegus::primeiroErro() const {
    if (!objeto || !json.contains("error")) return QString();
    const JsonTf& e = json["error"];
    return e.is_array() ? (e.empty() ? QString() : tfTextoJson(e[0])) : tfTextoJson(e);
}

// Gives the resource's address once the application code is known to be set. Without the code no
// request is made: the state fields describe the pending setting, then the text is either thrown
// or logged before the abort.
QString InicioTrafegus(TMonitoramentoViagens& m, const QString& ARecurso, const QString& membro, const QString& inicio, bool levanta) {
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, membro, inicio, levanta);
    if (CodigoAplicacaoTrafegus().isEmpty()) {
        m.vStatusCode = 999;
        m.vRecurso = membro;
        m.vJsonEnvio.clear();
        m.vIdentificador = QStringLiteral("Aplicação Pendente");
        const QString texto = QStringLiteral(
            "Atenção, código de aplicação da Trafegus não configurado: informe os três dígitos fornecidos pela plataforma na "
            "configuração VELMO_TRAFEGUS_APP.");
        if (levanta) throw rtl::Exception(texto);
        m.exibirLog(texto, kCorVermelho);
        rtl::Abort();
    }
    return url;
}

// The answer's text is kept in `resposta` before anything can fail, for the failure's message.
RespostaTrafegus EnviaTrafegus(TMonitoramentoViagens& m, const QByteArray& metodo, const QString& url, const QByteArray& corpo,
                               QString& resposta, bool verificaStatus) {
    // Cleared on every call, so a message from an earlier request can't be taken for the result of
    // this one.
    m.vMsgRetorno.clear();
    const RespostaRest r =
        m.ExecutaRest(metodo, url, corpo, "application/json", {qMakePair(QByteArray("X-App-Trafegus"), CodigoAplicacaoTrafegus().toLatin1())});
    RespostaTrafegus a;
    a.status = r.status;
    a.texto = r.texto();
    resposta = a.texto;
    // Comes after the text is kept and before parsing, so a rejected status is reported as such
    // even when the body is not JSON.
    if (verificaStatus) TMonitoramentoViagens::verificarStatusHttp(static_cast<int>(r.status));
    try {
        a.json = JsonTf::parse(r.corpo.toStdString());
    } catch (const std::exception&) {
        // The raw answer becomes the exception's message, so a plain text or HTML answer can be
        // shown. An empty body does not parse either and ends here too.
        throw rtl::Exception(a.texto);
    }
    // A list or a bare value is valid JSON but has no keys to look up, so it counts as a failure;
    // objeto is set only past this point.
    if (!a.json.is_object()) throw rtl::Exception(a.texto);
    a.objeto = true;
    return a;
}

// Anything but exactly three digits counts as not configured: " 042 " gives "042", while "42" and
// "4a2" give an empty text. The variable is read on each call and only the pattern is kept.
QString CodigoAplicacaoTrafegus() {
    const QString v = qEnvironmentVariable("VELMO_TRAFEGUS_APP").trimmed();
    static const QRegularExpression tresDigitos(QStringLiteral("^[0-9]{3}$"));
    return tresDigitos.match(v).hasMatch() ? v : QString();
}

// A found vehicle only has its code stored here; the update its log line announces is the separate
// AtualizarVeiculo call.
bool TTrafegus::BuscarVeiculoTrafegus(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString placa = tfCampo(m.Q_Romaneio, "placa_veiculo");
    BuscaTf b;
    b.membro = QStringLiteral("BuscarVeiculo");
    b.inicio = QStringLiteral("Buscando veículo");
    b.valor = placa;
    b.identificador = QStringLiteral("BuscarVeiculo Placa: ") + placa;
    b.chave = tfNumero(m);
    b.falha = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
    b.achou = QStringLiteral("Veículo encontrado, iniciando atualização do veículo");
    b.naoAchou = QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo");
    b.usaEnvio = true;
    const QString equipamento = tfCampo(m.Q_Romaneio, "codigo_veiculo");
    b.grava = [equipamento](const QString& c) { tfGravaVeiculo(c, equipamento); };
    // Holding m by reference is fine because tfBusca runs the callback before this method returns.
    b.envia = [&] { return EnviarVeiculoTrafegus(m, QStringLiteral("EnviarVeiculo")); };
    return tfBusca(m, ARecurso, b);
}

bool TTrafegus::EnviarVeiculoTrafegus(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString placa = tfCampo(m.Q_Romaneio, "placa_veiculo"), equipamento = tfCampo(m.Q_Romaneio, "codigo_veiculo");
    EnvioTf d;
    d.membro = QStringLiteral("EnviarVeiculo");
    d.inicio = QStringLiteral("Enviando veículo");
    d.identificador = QStringLiteral("EnviarVeiculo Placa: ") + placa;
    d.chave = tfNumero(m);
    d.sucesso = QStringLiteral("Veículo enviado com sucesso!");
    d.falha = QStringLiteral("Atenção! Falha no Envio de Veículo - ");
    d.entidade = "veiculo";
    d.chaveSucesso = "codigo_veiculo";
    d.objeto = JsonTf{{"placa", tfStd(placa)}, {"tipo_veiculo", tfStd(tfCampo(m.Q_Romaneio, "tipo_rodado"))}};
    // With logAntes off as well, a refused vehicle writes no log row; it shows in the red line,
    // vErro and vMsgRetorno.
    d.logRecusa = false;
    d.propaga = true;
    d.grava = [equipamento](const QString& c) { tfGravaVeiculo(c, equipamento); };
    return tfEnvio(m, ARecurso, d);
}

bool TTrafegus::BuscarMotorista(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString entidade = tfCampo(m.Q_Romaneio, "id_entidade_motorista");
    BuscaTf b;
    b.membro = QStringLiteral("BuscarMotorista");
    b.inicio = QStringLiteral("Buscando motorista");
    b.valor = tfCampo(m.Q_Romaneio, "cpf_cnpj_motorista");
    b.identificador = QStringLiteral("BuscarMotorista Romaneio: ") + tfNumero(m);
    b.chave = entidade;
    b.falha = QStringLiteral("Atenção! Falha na Busca de Motorista - ");
    b.achou = QStringLiteral("Motorista encontrado, iniciando atualização do motorista");
    b.naoAchou = QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista");
    // A missing application code is thrown to the caller here, where the other searches log it and
    // abort.
    b.levanta = true;
    b.grava = [entidade](const QString& c) { tfGravaMotorista(c, entidade); };
    b.envia = [&] { return EnviarMotorista(m, QStringLiteral("EnviarMotorista")); };
    return tfBusca(m, ARecurso, b);
}

bool TTrafegus::EnviarMotorista(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString entidade = tfCampo(m.Q_Romaneio, "id_entidade_motorista");
    EnvioTf d;
    d.membro = QStringLiteral("EnviarMotorista");
    d.inicio = QStringLiteral("Enviando Motorista");
    d.identificador = QStringLiteral("EnviarMotorista Romaneio: ") + tfNumero(m);
    d.chave = entidade;
    d.sucesso = QStringLiteral("Motorista enviado com sucesso!");
    d.falha = QStringLiteral("Atenção! Falha no Envio do Motorista - ");
    d.entidade = "motorista";
    // The insert answers with codigo_motorista, while the search reads codigo; the value ends up
    // in the same place through tfGravaMotorista.
    d.chaveSucesso = "codigo_motorista";
    d.objeto = JsonTf{{"cpf_motorista", tfStd(tfCampo(m.Q_Romaneio, "cpf_cnpj_motorista"))}, {"nome", tfStd(tfCampo(m.Q_Romaneio, "nome"))}};
    d.grava = [entidade](const QString& c) { tfGravaMotorista(c, entidade); };
    return tfEnvio(m, ARecurso, d);
}

bool TTrafegus::BuscarAjudante(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString entidade = tfAjudante(m, "id_entidade_ajudante1");
    BuscaTf b;
    b.membro = QStringLiteral("BuscarAjudante");
    b.inicio = QStringLiteral("Buscando Ajudante");
    b.valor = tfAjudante(m, "cpf_cnpj_ajudante1");
    b.identificador = QStringLiteral("BuscarAjudante Romaneio:") + tfNumero(m);
    b.chave = entidade;
    b.envioFalha = QStringLiteral("{}");
    b.falha = QStringLiteral("Atenção! Falha na Busca do Ajudante - ");
    b.achou = QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante");
    b.corAchou = kCorPreto;
    b.naoAchou = QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante");
    b.corNaoAchou = kCorVerde;
    // The helper's search logs every checked and parsed answer, found or not, and leaves
    // vMsgRetorno without "Sucesso" or "Falha" of its own.
    b.logAntes = true;
    b.sucesso = false;
    b.falhaMsg = false;
    b.grava = [entidade](const QString& c) { tfGravaMotorista(c, entidade); };
    b.envia = [&] { return EnviarAjudante(m, QStringLiteral("EnviarAjudante")); };
    return tfBusca(m, ARecurso, b);
}

bool TTrafegus::EnviarAjudante(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString entidade = tfAjudante(m, "id_entidade_ajudante1");
    EnvioTf d;
    d.membro = QStringLiteral("EnviarAjudante");
    d.inicio = QStringLiteral("Enviando ajudante");
    d.identificador = QStringLiteral("EnviarAjudante Romaneio: ") + tfNumero(m);
    d.chave = entidade;
    d.sucesso = QStringLiteral("Ajudante enviado com sucesso!");
    d.falha = QStringLiteral("Atenção! Falha no Envio do Ajudante - ");
    d.entidade = "ajudante";
    d.chaveSucesso = "codigo_embarcador";
    d.objeto = JsonTf{{"cpf_ajudante", tfStd(tfAjudante(m, "cpf_cnpj_ajudante1"))}, {"nome", tfStd(tfAjudante(m, "nome_ajudante1"))}};
    d.primeiroErro = true;
    d.logAntes = true;
    // A refused helper is shown and logged but sets neither vErro nor vMsgRetorno, so it does not
    // mark the load as failed.
    d.marcaErro = false;
    d.msgRetorno = false;
    d.grava = [entidade](const QString& c) { tfGravaMotorista(c, entidade); };
    return tfEnvio(m, ARecurso, d);
}

bool TTrafegus::BuscarTransportador(TMonitoramentoViagens& m, const QString& ARecurso) {
    Query* q = tfViagem(m);
    // Closed first so the query runs again with this load's keys; otherwise a second load could
    // see the carrier of the one before. It stays open for EnviarTransportador.
    q->Close();
    q->ParamByName(QStringLiteral("codigo_empresa")).setValue(m.vCodigoEmpresa);
    q->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(m.vSequencialRomaneio);
    q->Open();
    BuscaTf b;
    b.membro = QStringLiteral("BuscarTransportador");
    b.inicio = QStringLiteral("Buscando Transportador");
    b.valor = tfCampo(q, "DOCUMENTO_TRANSPORTADOR");
    b.identificador = QStringLiteral("BuscarTransportador Romaneio: ") + tfNumero(m);
    b.chave = b.valor;
    b.envioFalha = QStringLiteral("{}");
    b.falha = QStringLiteral("Atenção! Falha na Busca do Transportador - ");
    b.achou = QStringLiteral("Transportador encontrado");
    b.naoAchou = QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador");
    b.corNaoAchou = kCorVerde;
    // No grava is set: the carrier's code is used only to tell whether it exists and is not
    // stored.
    b.envia = [&] { return EnviarTransportador(m, QStringLiteral("EnviarTransportador")); };
    return tfBusca(m, ARecurso, b);
}

bool TTrafegus::EnviarTransportador(TMonitoramentoViagens& m, const QString& ARecurso) {
    // Does not open the query itself. BuscarTransportador must have run for the same load, or the
    // document and name are empty or belong to another one.
    Query* q = tfViagem(m);
    const QString documento = tfCampo(q, "DOCUMENTO_TRANSPORTADOR"), razao = tfCampo(q, "RAZAO_SOCIAL");
    EnvioTf d;
    d.membro = QStringLiteral("EnviarTransportador");
    d.inicio = QStringLiteral("Enviando Transportador");
    d.identificador = QStringLiteral("EnviarTransportador Romaneio: ") + tfNumero(m);
    d.chave = documento;
    d.sucesso = QStringLiteral("Transportador enviado com sucesso!");
    d.falha = QStringLiteral("Atenção! Falha no Envio do Transportador - ");
    d.entidade = "transportador";
    d.chaveSucesso = "codigo_transportador";
    // The person type is fixed for every carrier, and the one name in the query fills both name
    // fields.
    d.objeto = JsonTf{{"documento_transportador", tfStd(documento)}, {"tipo_pessoa", "pjur"}, {"nome", tfStd(razao)}, {"razao_social", tfStd(razao)}};
    d.primeiroErro = true;
    return tfEnvio(m, ARecurso, d);
}

// A failed call aborts, so what follows in the caller does not run for a trip that was not made
// effective.
bool TTrafegus::AtualizarViagem(TMonitoramentoViagens& m, const QString& ARecurso) {
    StatusViagemTf d;
    d.membro = QStringLiteral("AtualizarViagem");
    d.inicio = QStringLiteral("Efetivando Viagem");
    d.logIdentificador = QStringLiteral("Efetivando viagem");
    d.falhaIdentificador = QStringLiteral("Efetivando viagem Pendente");
    d.falha = QStringLiteral("Atenção! Falha na efetivação da viagem - ");
    d.sucesso = QStringLiteral("Viagem Efetivada com sucesso!");
    d.estado = QStringLiteral("2");
    if (!tfStatusViagem(m, ARecurso, d)) return false;
    return true;
}

bool TTrafegus::CancelarViagem(TMonitoramentoViagens& m, const QString& ARecurso) {
    StatusViagemTf d;
    d.membro = QStringLiteral("CancelarViagem");
    d.inicio = QStringLiteral("CancelarViagem");
    d.logIdentificador = QStringLiteral("Cancelamento viagem");
    d.falhaIdentificador = QStringLiteral("Cancelamento viagem Pendente");
    d.falha = QStringLiteral("Atenção! Falha no cancelamento da viagem - ");
    d.falhaFim = QStringLiteral(", verique no console de integração");
    d.sucesso = QStringLiteral("Viagem Cancelada com sucesso!");
    d.estado = QStringLiteral("3");
    d.novoStatus = 2;
    d.logRecusa = false;
    // A failed cancellation returns false instead of aborting, so the caller can carry on; a
    // refused one writes no log row.
    d.aborta = false;
    return tfStatusViagem(m, ARecurso, d);
}

bool TTrafegus::AtualizarMotorista(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString entidade = tfCampo(m.Q_Romaneio, "id_entidade_motorista");
    AtualizacaoTf d;
    d.membro = QStringLiteral("AtualizarMotorista");
    d.inicio = QStringLiteral("Atualizando motorista");
    // The driver is addressed by the platform's code as held in Q_Romaneio, not by CPF, so a
    // search or send must have stored that code before.
    d.valor = tfCampo(m.Q_Romaneio, "id_motorista_trafegus");
    d.identificador = tfNumero(m);
    d.chave = entidade;
    d.falha = QStringLiteral("Atenção! Falha na Atualização do Motorista - ");
    d.objeto = JsonTf{{"cpf_motorista", tfStd(tfCampo(m.Q_Romaneio, "cpf_cnpj_motorista"))}, {"nome", tfStd(tfCampo(m.Q_Romaneio, "nome"))}};
    d.codigo = [](const RespostaTf& a) { return a.json.contains("codigo") ? tfTextoJson(a.json["codigo"]) : QString(); };
    d.grava = [entidade](const QString& c) { tfGravaMotorista(c, entidade); };
    return tfAtualiza(m, ARecurso, d);
}

bool TTrafegus::AtualizarAjudante(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString entidade = tfAjudante(m, "id_entidade_ajudante1");
    AtualizacaoTf d;
    d.membro = QStringLiteral("AtualizarAjudante");
    d.inicio = QStringLiteral("Atualizando judante");
    // Unlike the driver, the helper is addressed by CPF, so no stored platform code is needed.
    d.valor = tfAjudante(m, "cpf_cnpj_ajudante1");
    d.identificador = tfNumero(m);
    d.chave = entidade;
    d.falha = QStringLiteral("Atenção! Falha na Atualização do Ajudante - ");
    // The helper's own name: the driver's would rename the helper on the platform.
    d.objeto = JsonTf{{"cpf_ajudante", tfStd(d.valor)}, {"nome", tfStd(tfAjudante(m, "nome_ajudante1"))}};
    d.codigo = [](const RespostaTf& a) { return a.json.contains("codigo_embarcador") ? tfTextoJson(a.json["codigo_embarcador"]) : QString(); };
    d.grava = [entidade](const QString& c) { tfGravaMotorista(c, entidade); };
    return tfAtualiza(m, ARecurso, d);
}

bool TTrafegus::AtualizarVeiculo(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString placa = tfCampo(m.Q_Romaneio, "placa_veiculo"), equipamento = tfCampo(m.Q_Romaneio, "codigo_veiculo");
    AtualizacaoTf d;
    d.membro = QStringLiteral("AtualizarVeiculo");
    d.inicio = QStringLiteral("Atualizando veículo");
    d.valor = placa;
    d.identificador = placa;
    d.chave = tfNumero(m);
    d.falha = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
    d.objeto = JsonTf{{"placa", tfStd(placa)}, {"tipo_veiculo", tfStd(tfCampo(m.Q_Romaneio, "tipo_rodado"))}};
    d.codigo = [](const RespostaTf& a) { return TMonitoramentoViagens::getCamposJsonString(a.texto, QStringLiteral("codigo")); };
    d.grava = [equipamento](const QString& c) { tfGravaVeiculo(c, equipamento); };
    return tfAtualiza(m, ARecurso, d);
}

// Has to run before the platform is asked for. The factory builds a new TTrafegus on each call, so
// nothing should be kept in that object between uses; the trip panel is registered along with it.
void RegistraMonitoramentoTrafegus() {
    Plataformas().trafegus = [] { return std::make_unique<TTrafegus>(); };
    RegistraMonitoramentoViagemPainel();
}

}  // namespace integrations
