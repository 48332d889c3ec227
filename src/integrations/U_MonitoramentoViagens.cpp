/*
 * Runs the trip-monitoring operations of one load against the platform its company uses. FormShow
 * comes first: it opens the company's parameters, whose layout letter picks the platform and the
 * API id, and reads the load. ExecutaBotao then maps a button name to an operation, which as a
 * rule checks the load's state, logs in and hands over to the platform object. The steps report
 * through shared members (vErro, vStatusCode, vRecurso, vJsonEnvio, vIdentificador), and a failure
 * that arrives as an exception becomes a log line and a log row at the end of ExecutaBotao.
 */
#include "integrations/U_MonitoramentoViagens.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include "edoc/U_PainelEDoc.h"
#include "integrations/U_IntegracaoMonitoramentoViagens_SQL.h"
#include "integrations/Webhooks_API_Conn_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace integrations {

using platform::db::Query;
using platform::db::Sql;
using JsonMv = nlohmann::ordered_json;

namespace {

// A login token lives this long from the successful login that brought it.
constexpr int kMvValidadeTokenMinutos = 120;
// Longest answer, in characters, that gravarLogIntegracao keeps in a log row; the rest is cut off.
constexpr int kMvTamanhoRetornoLog = 2000;
// The pointer is stored as text, day first; hh counts 24 hours here because the format has no
// AM/PM marker.
const QString kMvFormatoPonteiro = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kMvMensagemApiNaoParametrizada = QStringLiteral(
    "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba "
    "Sistema Monitoramento");
// ExecutaBotao uses this text for a silent abort and compares against it later, so that an abort
// under "Envia" is logged without a message.
const QString kMvAbortoSilencioso = QStringLiteral("Operation aborted");

// The query becomes a child of `dono`, which deletes it; callers keep plain pointers and must not
// delete them.
Query* mvNovaQuery(QObject* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

// Closing first makes Open read again with the new values, so rows of an earlier load or resource
// are not taken for the current ones.
void mvAbre(Query* q, std::initializer_list<std::pair<const char*, QVariant>> params) {
    q->Close();
    for (const auto& [n, v] : params) q->ParamByName(QString::fromLatin1(n)).setValue(v);
    q->Open();
}

// A closed query, an empty result and an empty field all come back as an empty text, so a caller
// that must tell a missing row apart has to test IsEmpty itself.
QString mvTexto(Query* q, const char* campo) {
    return q->Active() && !q->IsEmpty() ? q->FieldByName(QString::fromLatin1(campo)).AsString() : QString();
}
// A missing row counts as null, which lets the parameter checks treat "no record" and "field not
// filled" as the same refusal.
bool mvNulo(Query* q, const char* campo) {
    return !q->Active() || q->IsEmpty() || q->FieldByName(QString::fromLatin1(campo)).IsNull();
}

// The text of a JSON value as the platforms' readers take it.
QString mvTextoJson(const JsonMv& v) {
    // Strings are taken out with get because dump would leave them in quotes. Other values keep
    // their JSON form: 42 gives "42" and true gives "true", while null gives an empty text.
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_null()) return QString();
    return QString::fromStdString(v.dump());
}

// Depth-first search in document order for the first non-empty plain value whose key matches,
// ignoring case. An empty match does not end it: in {"a":{"id":""},"id":7} the inner id is passed
// over and the result is "7". A key that holds an object or array is not itself a match; the
// search goes inside instead. The recursive calls' results are ignored because `achado` carries
// the outcome.
bool mvBuscarCampoJson(const JsonMv& objeto, const QString& chave, QString& achado) {
    for (auto it = objeto.begin(); it != objeto.end(); ++it) {
        if (it->is_object()) {
            mvBuscarCampoJson(*it, chave, achado);
        } else if (it->is_array()) {
            // at(0) throws on an empty array, so such an array is stepped over. Of a filled array
            // just the first element is searched.
            if (!it->empty()) {
                const JsonMv& primeiro = it->at(0);
                // An array that starts with a plain value ends the search at this level; an
                // enclosing level carries on with its next member.
                if (!primeiro.is_object()) return false;
                mvBuscarCampoJson(primeiro, chave, achado);
            }
        } else if (QString::fromStdString(it.key()).trimmed().compare(chave, Qt::CaseInsensitive) == 0) {
            achado = mvTextoJson(*it);
            if (!achado.isEmpty()) return true;
        }
        // Reached after a nested search as well, so a value found deeper down stops the outer
        // loops and is not overwritten by a later match.
        if (!achado.isEmpty()) return true;
    }
    return !achado.isEmpty();
}

// The answer without the named member.
QString mvSemMembro(const QString& resposta, const char* membro) {
    // Keeps a token out of the login's log rows. A text that is not a JSON object is returned
    // unchanged, and erasing a member that is absent changes nothing.
    try {
        JsonMv j = JsonMv::parse(resposta.toStdString());
        if (j.is_object()) {
            j.erase(membro);
            return QString::fromStdString(j.dump());
        }
    } catch (const std::exception&) {
    }
    return resposta;
}

QString mvTextoId(qint64 id) { return QString::number(id); }

}  // namespace

// One registry for the whole program, built at the first call, so a platform unit can register its
// factory during static initialisation without depending on the order of the units.
PlataformasMonitoramento& Plataformas() {
    static PlataformasMonitoramento p;
    return p;
}

// The queries get just their text here and nothing is read from the database; each is opened by
// the step that needs it, through mvAbre, with the members' current values.
TMonitoramentoViagens::TMonitoramentoViagens(QObject* owner) : QObject(owner) {
    Q_Parametros = mvNovaQuery(this, "Q_Parametros", Q_Parametros_Monitoramento_SQL);
    Q_ParametrosIntegracao = mvNovaQuery(this, "Q_ParametrosIntegracao", Q_ParametrosIntegracao_SQL);
    Q_ValidaToken = mvNovaQuery(this, "Q_ValidaToken", Q_ValidaToken_SQL);
    Q_Romaneio = mvNovaQuery(this, "Q_Romaneio", Q_Romaneio_Monitoramento_SQL);
    Q_ValidaStatusRomaneio = mvNovaQuery(this, "Q_ValidaStatusRomaneio", Q_ValidaStatusRomaneio_SQL);
    Q_BuscaAjudanteRomaneio = mvNovaQuery(this, "Q_BuscaAjudanteRomaneio", Q_BuscaAjudanteRomaneio_SQL);
    Q_ValidaRotaIdRomaneio = mvNovaQuery(this, "Q_ValidaRotaIdRomaneio", Q_ValidaRotaIdRomaneio_SQL);
    Q_ValidaRotaMonitoramentoPOI = mvNovaQuery(this, "Q_ValidaRotaMonitoramentoPOI", Q_ValidaRotaMonitoramentoPOI_SQL);
    HTTPRIO.beforeExecute = [this](const QString&, QByteArray& requisicao) {
        // The copy becomes the sent body of the SMP's log rows; the request goes unchanged.
        mmRequest = QString::fromUtf8(requisicao);
        if (OnRequisicaoSoap) OnRequisicaoSoap(mmRequest);
    };
}

TMonitoramentoViagens::~TMonitoramentoViagens() = default;

// The platform object is made at its first use and kept in `p` for later calls. A factory that was
// not registered, or that returns nothing, ends in an exception, so callers of PathFind, Trafegus,
// Ravex and Apisul can use the pointer without a null test.
template <class T>
T* TMonitoramentoViagens::plataforma(std::unique_ptr<T>& p, const std::function<std::unique_ptr<T>()>& f, const char* nome) {
    if (!p && f) p = f();
    if (!p) throw rtl::Exception(QStringLiteral("A integração com a plataforma %1 não está disponível nesta versão.").arg(QString::fromLatin1(nome)));
    return p.get();
}
IPathFind* TMonitoramentoViagens::PathFind() { return plataforma(pathFind_, Plataformas().pathFind, "PathFind"); }
ITrafegus* TMonitoramentoViagens::Trafegus() { return plataforma(trafegus_, Plataformas().trafegus, "Trafegus"); }
IRavex* TMonitoramentoViagens::Ravex() { return plataforma(ravex_, Plataformas().ravex, "Ravex"); }
IApisul* TMonitoramentoViagens::Apisul() { return plataforma(apisul_, Plataformas().apisul, "ApisulLog"); }

// Empty until FormShow has opened Q_Parametros, and then no platform branch is taken by the code
// that compares this letter.
QString TMonitoramentoViagens::Layout() const { return mvTexto(Q_Parametros, "layout_integracao"); }

// vCodigoEmpresa and vSequencialRomaneio must be set before this call, and this call must come
// before ExecutaBotao, which relies on vIdApi and the layout. The result is the platform suffix.
// With an unknown letter the suffix is empty and vIdApi keeps its earlier value.
QString TMonitoramentoViagens::FormShow() {
    mvAbre(Q_Parametros, {{"codigo_empresa", vCodigoEmpresa}});
    const QString l = Layout();
    QString sufixo;
    auto api = [&](const char* campo) { return Q_Parametros->FieldByName(QString::fromLatin1(campo)).AsInteger(); };
    if (l == QLatin1String("P")) {
        vIdApi = api("id_api_carga_pathfind");
        sufixo = QStringLiteral(" - PathFind");
    } else if (l == QLatin1String("T")) {
        vIdApi = api("id_api_carga_trafegus");
        sufixo = QStringLiteral(" - Trafegus");
    } else if (l == QLatin1String("X")) {
        vIdApi = api("id_api_ravex");
        sufixo = QStringLiteral(" - Ravex");
    } else if (l == QLatin1String("A")) {
        vIdApi = api("id_api_apisul");
        sufixo = QStringLiteral(" - ApisulLog");
    }
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
    return sufixo;
}

// The arguments are unnamed and play no part: company and load come from the members. The helper
// query is opened for "T" alone because the Trafegus branch of OperacaoEnvia is what reads
// possui_entregador from it.
void TMonitoramentoViagens::CarregaDadosRomaneio(qint64, qint64) {
    mvAbre(Q_Romaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
    if (Layout() == QLatin1String("T"))
        mvAbre(Q_BuscaAjudanteRomaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
}

// Masks the passwords and tokens collected so far in segredos_, so a secret has to be added there
// before a text containing it is logged. Empty entries must be skipped: replacing an empty string
// would put "***" between all the characters.
QString TMonitoramentoViagens::semSegredos(QString t) const {
    for (const QString& s : segredos_)
        if (!s.isEmpty()) t.replace(s, QStringLiteral("***"));
    return t;
}

// While the e-document panel is visible it receives the line and nothing is kept here. Otherwise
// the line goes to linhas_ and to OnLog, and ProcessMessages lets the window repaint during a long
// operation; pending events can therefore run in the middle of a caller's work.
void TMonitoramentoViagens::exibirLog(const QString& textoLinha, CorLog cor) {
    const QString linha = semSegredos(textoLinha);
    if (edoc::F_eDoc.Assigned() && edoc::F_eDoc->isVisible()) {
        edoc::F_eDoc->exibirLog(linha, cor);
        return;
    }
    linhas_ << linha;
    if (OnLog) OnLog(linha, cor);
    platform::ui::Application::ProcessMessages();
}

// Notes a refusal without raising: 999 is the status for a failure of our own rather than an HTTP
// one, and vErro is what stops the following steps. A second refusal overwrites the fields of the
// first, though both lines stay in the log.
void TMonitoramentoViagens::recusa(const QString& topico, const QString& identificador, const QString& mensagem) {
    vStatusCode = 999;
    vRecurso = topico;
    vJsonEnvio.clear();
    vIdentificador = identificador;
    exibirLog(mensagem, kCorVermelho);
    vErro = true;
}

// Checks the parameters, then the load's state against the pressed button, then for PathFind the
// route data. Most checks run on after a refusal, so one press can log several messages, while the
// fields set by `recusa` describe the last one. The rules for "Envia", "Resolve" and "Cancela"
// depend on actionButton, which ExecutaBotao sets beforehand.
bool TMonitoramentoViagens::ValidaParametrizacao(qint64, const QString& AIntegracao) {
    bool resultado = true;
    mvAbre(Q_ValidaStatusRomaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
    // A load without a row counts as "0", not yet sent, so "Resolve" is refused for it and "Envia"
    // is allowed.
    const QString estado = Q_ValidaStatusRomaneio->IsEmpty() ? QStringLiteral("0") : mvTexto(Q_ValidaStatusRomaneio, "status_monitoramento");
    const QString romaneio = mvTextoId(vSequencialRomaneio);
    const bool P = AIntegracao == QLatin1String("P"), T = AIntegracao == QLatin1String("T"), X = AIntegracao == QLatin1String("X");
    auto recusada = [&](const QString& topico, const QString& identificador, const QString& mensagem) {
        recusa(topico, identificador, mensagem);
        resultado = false;
    };
    auto semApi = [&] { recusada(QStringLiteral("Parametrização"), QStringLiteral("API não encontrada"), kMvMensagemApiNaoParametrizada); };

    if (P) {
        if (mvNulo(Q_Parametros, "id_api_carga_pathfind")) semApi();
        // For PathFind, state 3 means released, and a release is the thing that can be cancelled.
        // Testing `resultado` first keeps this message from replacing the one about the missing
        // API.
        if (resultado && estado != QLatin1String("3") && actionButton == QLatin1String("Cancela"))
            recusada(QStringLiteral("Validação Romaneio "), QStringLiteral("Viagem não liberada"), QStringLiteral("Atenção viagem não liberada!"));
    } else if (T) {
        if (mvNulo(Q_Parametros, "id_api_carga_trafegus")) semApi();
        if (resultado && mvNulo(Q_Parametros, "codigo_pgr_padrao"))
            recusada(QStringLiteral("Parametrização"), QStringLiteral("Código PGR Padrão não encontrada"),
                     QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
                                    "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"));
        // Trafegus trips in state 1 are scheduled on the platform already: sending again is
        // refused and "Resolve" carries them on.
        if (estado == QLatin1String("1") && actionButton == QLatin1String("Envia"))
            recusada(QStringLiteral("Validação Romaneio Trafegus"), romaneio, QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (estado == QLatin1String("3") && actionButton == QLatin1String("Cancela"))
            recusada(QStringLiteral("Validação Romaneio Trafegus"), romaneio, QStringLiteral("Atenção, Viagem Cancelada"));
    } else if (X) {
        if (mvNulo(Q_Parametros, "id_api_ravex")) semApi();
    }

    if (!X) {
        // The topic names the platform; other letters keep the topic of an earlier refusal.
        auto topico = [&] {
            return P ? QStringLiteral("Validação Romaneio Pathfind") : T ? QStringLiteral("Validação Romaneio Trafegus") : vRecurso;
        };
        if (estado == QLatin1String("0") && actionButton == QLatin1String("Resolve"))
            recusada(topico(), romaneio, QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia"));
        // State 3 has opposite meanings: released for PathFind, cancelled for Trafegus. Either way
        // neither sending nor resolving is left to do. For another letter the status is marked 999
        // without a message and the result is untouched.
        if (estado == QLatin1String("3") && (actionButton == QLatin1String("Envia") || actionButton == QLatin1String("Resolve"))) {
            if (P || T) {
                recusada(topico(), romaneio, P ? QStringLiteral("Viagem Liberada") : QStringLiteral("Atenção Viagem Cancelada"));
            } else {
                vStatusCode = 999;
                vIdentificador = romaneio;
            }
        }
        // State 2 is a release under way for PathFind, which "Resolve" can follow up, and a trip
        // already sent for Trafegus.
        if (estado == QLatin1String("2") && actionButton == QLatin1String("Envia")) {
            if (P || T) {
                recusada(topico(), romaneio,
                         P ? QStringLiteral("Viagem em Liberação, utilize a opção Resolve") : QStringLiteral("Atenção Viagem Enviada!"));
            } else {
                vStatusCode = 999;
                vIdentificador = romaneio;
            }
        }
    }

    if (P) {
        // The two route queries read in opposite senses: this one returns orders that lack a
        // monitoring id, so a row is a refusal and its first order is named; the points query
        // below returns what exists, so an empty result is the refusal.
        mvAbre(Q_ValidaRotaIdRomaneio, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
        if (!Q_ValidaRotaIdRomaneio->IsEmpty())
            recusada(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem id de monitoramento"),
                     QStringLiteral("Atenção, pedido ") + Q_ValidaRotaIdRomaneio->FieldByName(QStringLiteral("sequencial_pedido")).AsString() +
                         QStringLiteral(" não possui id de monitoramento informado "));
        // Any earlier refusal, not just the missing route id, ends the check before the points are
        // queried.
        if (!resultado) return false;
        mvAbre(Q_ValidaRotaMonitoramentoPOI, {{"codigo_empresa", vCodigoEmpresa}, {"sequencial_romaneio", vSequencialRomaneio}});
        // The points are checked for the load as a whole: no order is named.
        if (Q_ValidaRotaMonitoramentoPOI->IsEmpty())
            recusada(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem poi de monitoramento"),
                     QStringLiteral("Atenção, pedido  não possui poi de monitoramento informado "));
    }
    return resultado;
}

// Expects vErro to be false on entry, as the operations see to, because a flag left over from an
// earlier step would abort here too. On success autenticador_ is set for the REST calls of "T",
// "P" and "X"; with another layout the method returns true without a login call.
bool TMonitoramentoViagens::Autenticacao(qint64 AIdAPI, const QString& ARecurso) {
    exibirLog(QStringLiteral("Executando Autenticação"), kCorPreto);
    mvAbre(Q_ParametrosIntegracao, {{"id_integracao_api", AIdAPI}, {"nome_recurso", ARecurso}});
    bool resultado = true;
    if (mvNulo(Q_ParametrosIntegracao, "usuario") || mvNulo(Q_ParametrosIntegracao, "senha")) {
        vStatusCode = 999;
        vRecurso = QStringLiteral("Authenticate");
        vJsonEnvio.clear();
        vIdentificador = QStringLiteral("Autenticação Pendente");
        exibirLog(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"), kCorVermelho);
        resultado = false;
        vErro = true;
    }
    // The stored name is compared with the upper-case form of ARecurso, so "Authenticate" must be
    // found as "AUTHENTICATE". A missing row gives an empty name and is refused here as well as
    // above.
    if (mvTexto(Q_ParametrosIntegracao, "nome_recurso") != ARecurso.toUpper()) {
        vStatusCode = 999;
        vRecurso = QStringLiteral("Authenticate");
        vJsonEnvio.clear();
        vIdentificador = QStringLiteral("Recurso Pendente");
        exibirLog(QStringLiteral("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.").arg(ARecurso, mvTextoId(AIdAPI)),
                  kCorVermelho);
        resultado = false;
        vErro = true;
    }
    // The messages are already in the log, so the operation ends with an abort, which ExecutaBotao
    // catches, rather than with a second error text.
    if (vErro) rtl::Abort();
    // Added before any request goes out, so that an answer echoing the password is masked in the
    // log.
    segredos_ << mvTexto(Q_ParametrosIntegracao, "senha");
    const QString l = Layout();
    // Trafegus has no login call: user and password are kept here and ExecutaRest sends them with
    // each request.
    if (l == QLatin1String("T")) {
        autenticador_ = Autenticador::Basic;
        usuarioBasic_ = mvTexto(Q_ParametrosIntegracao, "usuario");
        senhaBasic_ = mvTexto(Q_ParametrosIntegracao, "senha");
        return true;
    }
    if (l == QLatin1String("P") || l == QLatin1String("X")) resultado = autentica(AIdAPI, ARecurso);
    return resultado;
}

// Reuses the stored token while it is valid, else logs in and stores the new one for later runs.
// Ravex ("X") takes a form and answers with access_token; PathFind takes JSON and answers with
// token. A failed login does not raise: it sets vErro, logs and returns false.
// Q_ParametrosIntegracao must already be open on the login resource, since user, password and
// address come from it.
bool TMonitoramentoViagens::autentica(qint64 AIdAPI, const QString& ARecurso) {
    const bool X = Layout() == QLatin1String("X");
    mvAbre(Q_ValidaToken, {{"id_integracao_api", AIdAPI}, {"nome_recurso", ARecurso}});
    const QString tokenGuardado = mvTexto(Q_ValidaToken, "token");
    const QDateTime validade = mvNulo(Q_ValidaToken, "validade_token") ? QDateTime() : Q_ValidaToken->FieldByName(QStringLiteral("validade_token")).AsDateTime();
    bool resultado = true;
    // The limit itself still counts as valid: a token obtained at 10:00:00 lasts until 12:00:00
    // and is replaced from 12:00:01 on.
    if (!tokenGuardado.isEmpty() && validade.isValid() && rtl::Now() <= validade) {
        accessToken = tokenGuardado;
    } else {
        const QString usuario = mvTexto(Q_ParametrosIntegracao, "usuario"), senha = mvTexto(Q_ParametrosIntegracao, "senha");
        const qint64 idApi = Q_ParametrosIntegracao->FieldByName(QStringLiteral("id_integracao_api")).AsInteger();
        QByteArray corpo, tipo;
        QString envioLog;
        // User and password are URL-encoded because a "&" or "=" in them would split the form into
        // wrong fields. The log gets "{}" in place of the body.
        if (X) {
            corpo = "password=" + platform::net::urlEncode(senha).toUtf8() + "&username=" + platform::net::urlEncode(usuario).toUtf8() +
                    "&grant_type=password";
            tipo = "application/x-www-form-urlencoded";
            envioLog = QStringLiteral("{}");
        } else {
            // The object is built without the password first; `login` is a copy to which uuid is
            // added, so the version kept for the log never holds it.
            JsonMv semSenha = JsonMv::object();
            semSenha["operationCode"] = mvTexto(Q_ParametrosIntegracao, "operador").toStdString();
            semSenha["userCode"] = usuario.toStdString();
            JsonMv login = semSenha;
            login["uuid"] = senha.toStdString();
            corpo = QByteArray::fromStdString(login.dump());
            tipo = "application/json";
            envioLog = QString::fromStdString(semSenha.dump());
        }
        const char* membro = X ? "access_token" : "token";
        int status = 0;
        QString resposta;
        try {
            // The login goes without the authentication of an earlier call.
            autenticador_ = Autenticador::Nenhum;
            const RespostaRest r = ExecutaRest("POST", mvTexto(Q_ParametrosIntegracao, "recurso"), corpo, tipo);
            status = static_cast<int>(r.status);
            resposta = r.texto();
            // Success is judged by the answer, not by the HTTP status: it must be a JSON object
            // with a non-empty text in the expected member. Anything else, including a parse
            // error, goes to the catch block.
            const JsonMv j = JsonMv::parse(r.corpo.toStdString());
            if (!j.is_object() || !j.contains(membro) || !j[membro].is_string() || j[membro].get<std::string>().empty())
                throw rtl::Exception(resposta);
            const QString novo = QString::fromStdString(j[membro].get<std::string>());
            segredos_ << novo;
            // The token is stored before accessToken is set: if the update fails, the login counts
            // as failed. The validity is 120 * 60 = 7200 seconds from now.
            Sql(Monitoramento_GravaToken_SQL, {{"token", novo},
                                               {"validade_token", rtl::Now().addSecs(kMvValidadeTokenMinutos * 60)},
                                               {"id_integracao_api", idApi}})
                .Exec();
            accessToken = novo;
            gravarLogIntegracao(ARecurso, 0, AIdAPI, status, mvTextoId(vSequencialRomaneio), envioLog, mvSemMembro(resposta, membro),
                                QStringLiteral("Atualização Token"));
        } catch (const std::exception& e) {
            // An empty answer means the call itself failed or brought no body, so the exception's
            // text takes its place in the log.
            if (resposta.isEmpty()) resposta = platform::ui::ExceptionMessage(e);
            resposta = mvSemMembro(resposta, membro);
            vStatusCode = status;
            vRecurso = QStringLiteral("Authenticate");
            vJsonEnvio = envioLog;
            vIdentificador = QStringLiteral("Validação Token Pendente");
            exibirLog(QStringLiteral("Erro ao executar ") + resposta, kCorVermelho);
            resultado = false;
            vErro = true;
            // A token past its validity is not sent again.
            accessToken.clear();
            // Logged as 999 rather than the HTTP status: an answer of 200 without a token would
            // otherwise be recorded as a finished integration.
            gravarLogIntegracao(ARecurso, 0, AIdAPI, 999, mvTextoId(vSequencialRomaneio), envioLog, resposta,
                                QStringLiteral("Atualização Token Falha"));
        }
    }
    // Also covers a token taken from the database, which was not added to the masked texts above.
    // After a failed login the entry is empty and is skipped when masking.
    segredos_ << accessToken;
    autenticador_ = Autenticador::Bearer;
    return resultado;
}

// Sends one request with the authentication chosen by the last login and returns status and body.
// An HTTP error status does not raise here; callers test it, for example with verificarStatusHttp.
// The status is also left in vStatusCode for the log and in statusUltimo_ for ExecutaBotao.
RespostaRest TMonitoramentoViagens::ExecutaRest(const QByteArray& metodo, const QString& url, const QByteArray& corpo,
                                                const QByteArray& tipoConteudo,
                                                const QList<QPair<QByteArray, QByteArray>>& cabecalhos) {
    platform::net::HttpRequest req;
    req.method = metodo;
    req.url = url;
    req.timeoutMs = 30000;
    req.body = corpo;
    auto cabecalho = [&](const char* nome, const QByteArray& valor) { req.headers.append(qMakePair(QByteArray(nome), valor)); };
    // Content-Type is left out just for a GET without a body; a POST with an empty body still
    // carries it.
    if (!corpo.isEmpty() || metodo != "GET") cabecalho("Content-Type", tipoConteudo);
    cabecalho("Accept", "application/json");
    for (const auto& c : cabecalhos) req.headers.append(c);
    if (autenticador_ == Autenticador::Basic)
        cabecalho("Authorization", "Basic " + (usuarioBasic_ + u':' + senhaBasic_).toUtf8().toBase64());
    else if (autenticador_ == Autenticador::Bearer)
        cabecalho("Authorization", "Bearer " + accessToken.toUtf8());
    // Cleared before sending, so that a request that fails without an answer leaves 0 and not the
    // status of the previous call.
    statusUltimo_ = 0;
    // The session is created at the first request and reused by the later ones.
    if (!sessao_) sessao_ = std::make_unique<platform::net::Session>();
    const platform::net::HttpResponse r = sessao_->send(req);
    statusUltimo_ = r.status;
    vStatusCode = static_cast<int>(r.status);
    return RespostaRest{r.status, r.body};
}

// Writes one log row for a call and then, except for obterRotas, moves the resource's pointer to
// the same moment. The operation code picks the word in the identifier: "Atualização Token" with
// code 0 becomes "Atualização Token INCLUSÃO", and an empty identifier leaves the word alone. A
// code outside 0 to 4 adds no word.
void TMonitoramentoViagens::gravarLogIntegracao(const QString& ARecurso, int AOperacao, qint64 AIdAPI, int AStatus, const QString& AChave,
                                               const QString& AEnvio, const QString& ARetorno, const QString& AIdentificador) {
    static const char* const palavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
    const QString palavra = AOperacao >= 0 && AOperacao <= 4 ? QString::fromUtf8(palavras[AOperacao]) : QString();
    const QString identificador = AIdentificador.isEmpty() ? palavra : AIdentificador + u' ' + palavra;
    QString situacao;
    // 1 marks the row as still to be resolved and just a 2xx status turns it to 0. Statuses
    // outside the listed ranges, such as 0 or 429, keep 1 and read as an unknown error.
    int resolve = 1;
    if (AStatus >= 200 && AStatus <= 299) {
        situacao = QStringLiteral("Integração Concluida");
        resolve = 0;
    } else if (AStatus >= 300 && AStatus <= 414) {
        situacao = QStringLiteral("Integração Pendente (Cliente)");
    } else if (AStatus >= 500 && AStatus <= 511) {
        situacao = QStringLiteral("Integração Pendente (Servidor)");
    } else if (AStatus == 999) {
        situacao = QStringLiteral("Integração Pendente (Falha)");
    } else {
        situacao = QStringLiteral("ERRO DESCONHECIDO");
    }
    // This moves Q_ParametrosIntegracao to ARecurso, so a caller that still needs fields of
    // another resource has to read them before logging. Without a matching resource there is no id
    // to attach a row to, and nothing is written.
    mvAbre(Q_ParametrosIntegracao, {{"id_integracao_api", AIdAPI}, {"nome_recurso", ARecurso}});
    if (Q_ParametrosIntegracao->IsEmpty()) return;
    const qint64 recurso = Q_ParametrosIntegracao->FieldByName(QStringLiteral("id_integracao_recurso")).AsInteger();
    // Masking comes before the cut: a secret lying across character 2000 would otherwise be
    // shortened, no longer match and stay partly readable.
    const QString retorno = semSegredos(ARetorno).left(kMvTamanhoRetornoLog);
    const QString mensagem = Layout() == QLatin1String("T") ? semSegredos(vMsgRetorno) : retorno;
    const QDateTime agora = rtl::Now();
    Sql(Conexao_InsereLog_SQL, {{"ID_INTEGRACAO_LOG", Sequence(QStringLiteral("velmo_mat.sq_integracao_log"))},
                                {"ID_INTEGRACAO_RECURSO", recurso},
                                {"TIMESTAMP_LOG", agora.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))},
                                {"IDENTIFICADOR", identificador},
                                {"CHAVE", AChave},
                                {"SITUACAO", situacao},
                                {"JSON_ENVIO", semSegredos(AEnvio)},
                                {"JSON_RETORNO", retorno},
                                {"MENSAGEM_RETORNO", mensagem},
                                {"RESOLVE_INTEGRACAO", resolve}})
        .Exec();
    // The import window moves only when a routing return ends well, whatever case names it.
    if (ARecurso.compare(QLatin1String("obterRotas"), Qt::CaseInsensitive) != 0)
        Sql(Monitoramento_PonteiroRecurso_SQL, {{"ponteiro_integracao", agora.toString(kMvFormatoPonteiro)}, {"id_integracao_recurso", recurso}})
            .Exec();
}

// Looks up the address of a resource for a platform call. Both refusals leave by exception: with
// `levanta` the message itself is raised for the caller to handle, otherwise it is logged and a
// silent abort follows. The code after a refusal therefore never runs with a missing credential or
// resource. The query stays open on this resource, which ExecutaBotao later uses to name it in the
// log.
QString TMonitoramentoViagens::RecursoPlataforma(qint64 AIdAPI, const QString& ARecurso, const QString& membro, const QString& inicio,
                                                bool levanta) {
    if (!inicio.isEmpty()) exibirLog(inicio, kCorPreto);
    mvAbre(Q_ParametrosIntegracao, {{"id_integracao_api", AIdAPI}, {"nome_recurso", ARecurso}});
    auto recusado = [&](const QString& identificador, const QString& mensagem) {
        vStatusCode = 999;
        vRecurso = membro;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        if (levanta) throw rtl::Exception(mensagem);
        exibirLog(mensagem, kCorVermelho);
        rtl::Abort();
    };
    if (mvNulo(Q_ParametrosIntegracao, "usuario") || mvNulo(Q_ParametrosIntegracao, "senha"))
        recusado(QStringLiteral("Autenticação Pendente"), QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
    if (mvTexto(Q_ParametrosIntegracao, "nome_recurso") != ARecurso.toUpper())
        recusado(QStringLiteral("Recurso Pendente"),
                 QStringLiteral("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.").arg(ARecurso, mvTextoId(AIdAPI)));
    return mvTexto(Q_ParametrosIntegracao, "recurso");
}

void TMonitoramentoViagens::GravaStatusMonitoramento(const QString& estado) {
    Sql(Monitoramento_StatusRomaneio_SQL, {{"status_monitoramento", estado}, {"sequencial_romaneio", vSequencialRomaneio}}).Exec();
}

// The marker is replaced wherever it occurs, in a copy of the address. A value "12/3 A" goes in as
// "12%2F3%20A".
QString TMonitoramentoViagens::SubstituiMarcador(QString url, const QString& marcador, const QString& valor) {
    // A value of the load is data: it must not add a path segment or a query to the address.
    return url.replace(marcador, QString::fromLatin1(QUrl::toPercentEncoding(valor)));
}

// Raises for every status from 400 to 499, with its own text for the common cases. Statuses of 500
// and above, and 0, pass without an error, so the caller has to judge those from the answer.
void TMonitoramentoViagens::verificarStatusHttp(int status) {
    if (status == 400 || status == 404) throw rtl::Exception(QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API"));
    if (status == 401) throw rtl::Exception(QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API"));
    if (status == 403) throw rtl::Exception(QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet"));
    if (status == 402 || (status >= 405 && status <= 499)) throw rtl::Exception(QStringLiteral("Falha de Comunicação"));
}

// A database error and a null result end in the same exception, so callers get a usable number or
// no return at all. The cause of a database error is not passed on.
qint64 TMonitoramentoViagens::Sequence(const QString& ANome_Sequence) {
    const QString nome = ANome_Sequence.trimmed();
    QVariant v;
    try {
        v = Sql(Conexao_ProximaSequencia_SQL, {{"SEQUENCIA", nome}}).Value();
    } catch (const std::exception&) {
        v = QVariant();
    }
    if (v.isNull()) throw rtl::Exception(QStringLiteral("Sequence %1 não existe!").arg(nome));
    return v.toLongLong();
}

// Returns an empty text for an answer that is not JSON, is not an object or lacks the field, so
// the caller cannot tell these cases apart.
QString TMonitoramentoViagens::getCamposJsonString(const QString& textoJson, const QString& value) {
    try {
        const JsonMv j = JsonMv::parse(textoJson.toUtf8().toStdString());
        if (!j.is_object()) return QString();
        QString achado;
        mvBuscarCampoJson(j, value.trimmed(), achado);
        return achado;
    } catch (const std::exception&) {
        return QString();
    }
}

// Every operation starts with its error flag cleared, the check and the login ("A" has no
// check and logs in to "SMP"); false when it must stop.
bool TMonitoramentoViagens::iniciaOperacao(qint64 AIdAPI, const QString& AIntegracao) {
    vErro = false;
    const bool A = AIntegracao == QLatin1String("A");
    if (!A && !ValidaParametrizacao(AIdAPI, AIntegracao)) return false;
    // The login can also leave by abort when a parameter is missing; false is for a login that was
    // tried and failed.
    if (!vErro && !Autenticacao(AIdAPI, A ? QStringLiteral("SMP") : QStringLiteral("Authenticate"))) return false;
    return !vErro;
}

// Sends the load to its platform. For PathFind the release is requested only when the loading was
// confirmed. For Trafegus vehicle, driver, helper and carrier are handled before the trip is
// inserted, and the update follows last; a step can stop the chain by returning false or by
// setting vErro, which is why both are tested.
QString TMonitoramentoViagens::OperacaoEnvia(qint64 AIdAPI, const QString&) {
    const QString l = Layout();
    vViagemFaturada = false;
    if (!iniciaOperacao(AIdAPI, l)) return {};
    if (l == QLatin1String("P")) {
        exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."), kCorPreto);
        IPathFind* p = PathFind();
        if (p->ConfirmarCarregamento(*this, QStringLiteral("confirmarCarregamento")))
            p->LiberarViagem(*this, QStringLiteral("consultarliberacaoViagem"));
    } else if (l == QLatin1String("T")) {
        ITrafegus* t = Trafegus();
        if (vErro || !t->BuscarVeiculoTrafegus(*this, QStringLiteral("BuscarVeiculo"))) return {};
        if (vErro || !t->BuscarMotorista(*this, QStringLiteral("BuscarMotorista"))) return {};
        // Loads without a helper skip this step; the flag was read by CarregaDadosRomaneio.
        if (mvTexto(Q_BuscaAjudanteRomaneio, "possui_entregador") == QLatin1String("1"))
            if (vErro || !t->BuscarAjudante(*this, QStringLiteral("BuscarAjudante"))) return {};
        if (vErro || !t->BuscarTransportador(*this, QStringLiteral("BuscarTransportador"))) return {};
        if (vErro || !t->InserirViagem(*this, QStringLiteral("InserirViagem"))) return {};
        if (vErro) return {};
        t->AtualizarViagem(*this, QStringLiteral("AtualizarViagem"));
    } else if (l == QLatin1String("X")) {
        Ravex()->EnviaViagem(*this);
    } else if (l == QLatin1String("A")) {
        Apisul()->Envia(*this);
    }
    return {};
}

// Takes the next step for the state found: PathFind goes from 1 to the release and from 2 to
// asking for its result, and Trafegus updates the trip from 1. In other states these two do
// nothing and log nothing. Apisul is asked whatever the state.
QString TMonitoramentoViagens::OperacaoResolve(qint64 AIdAPI, const QString&) {
    const QString l = Layout();
    if (!iniciaOperacao(AIdAPI, l)) return {};
    // The state read by the check: one press moves the trip one step.
    const QString estado = mvTexto(Q_ValidaStatusRomaneio, "status_monitoramento");
    if (l == QLatin1String("P")) {
        if (estado == QLatin1String("1"))
            PathFind()->LiberarViagem(*this, QStringLiteral("liberarViagem"));
        else if (estado == QLatin1String("2"))
            PathFind()->ConsultarLiberacaoViagem(*this, QStringLiteral("consultaliberacaoViagem"));
    } else if (l == QLatin1String("T")) {
        if (estado == QLatin1String("1")) Trafegus()->AtualizarViagem(*this, QStringLiteral("AtualizarViagem"));
    } else if (l == QLatin1String("A")) {
        Apisul()->Busca(*this);
    }
    return {};
}

// For PathFind the check has already made sure that the trip is in state 3. For Trafegus a trip in
// state 1 or 2 is cancelled, and a load never sent is passed over without a message.
QString TMonitoramentoViagens::OperacaoCancela(qint64 AIdAPI, const QString&) {
    const QString l = Layout();
    if (!iniciaOperacao(AIdAPI, l)) return {};
    const QString estado = mvTexto(Q_ValidaStatusRomaneio, "status_monitoramento");
    if (l == QLatin1String("P")) {
        PathFind()->ReverterLiberacaoViagem(*this, QStringLiteral("reverterliberacaoViagem"));
    } else if (l == QLatin1String("T")) {
        if (estado == QLatin1String("1") || estado == QLatin1String("2")) Trafegus()->CancelarViagem(*this, QStringLiteral("cancelarViagem"));
    } else if (l == QLatin1String("X")) {
        Ravex()->CancelaViagem(*this);
    } else if (l == QLatin1String("A")) {
        Apisul()->Cancela(*this);
    }
    return {};
}

// Loads and orders go to Ravex whatever the layout letter. The check and the login must both
// succeed first, and vErro is cleared because Autenticacao aborts on a flag left set.
QString TMonitoramentoViagens::OperacaoEnviaCarga(qint64 AIdAPI, const QString& AIntegracao) {
    vErro = false;
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return {};
    Ravex()->EnviaCarga(*this);
    return {};
}

QString TMonitoramentoViagens::OperacaoEnviaPedido(qint64 AIdAPI, const QString& AIntegracao) {
    vErro = false;
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return {};
    Ravex()->EnviaPedidos(*this);
    return {};
}

// Neither this nor the route cancellation below checks the load or logs in here; the Ravex object
// gets the call directly.
QString TMonitoramentoViagens::OperacaoRoteirizadorRetorno(qint64, const QString&) {
    vErro = false;
    Ravex()->RoteirizadorRetorno(*this);
    return {};
}

QString TMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(qint64, const QString&) {
    vErro = false;
    Ravex()->RoteirizadorCancelaRotas(*this);
    return {};
}

QString TMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(qint64, const QString&) { return {}; }

// Runs one button press and turns its failures into one log line and one log row. The fields for
// the log are cleared first, so that they describe this press. actionButton must be set before the
// operation because the checks read it. No exception of an operation derived from std::exception
// reaches the caller, but an error while writing the final row does.
void TMonitoramentoViagens::ExecutaBotao(const QString& acao) {
    actionButton = acao;
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    const QString l = Layout();
    const bool envia = acao == QLatin1String("Envia"), carga = acao == QLatin1String("Envia Carga");
    QString mensagem;
    try {
        if (envia) OperacaoEnvia(vIdApi, l);
        else if (acao == QLatin1String("Resolve")) OperacaoResolve(vIdApi, l);
        else if (acao == QLatin1String("Cancela")) OperacaoCancela(vIdApi, l);
        else if (carga) OperacaoEnviaCarga(vIdApi, l);
        else if (acao == QLatin1String("Envia Pedido")) OperacaoEnviaPedido(vIdApi, l);
        else if (acao == QLatin1String("Processa Retorno")) OperacaoRoteirizadorRetorno(vIdApi, l);
        else if (acao == QLatin1String("Cancela Rota")) OperacaoRoteirizadorCancelaRotas(vIdApi, l);
        // An operation that ends without an exception leaves here, including one stopped by a
        // refusal that merely set vErro; the code below handles raised failures alone.
        return;
    } catch (const rtl::EAbort&) {
        // Kept apart from the general handler so that an abort has a fixed text, which is
        // recognised further down.
        mensagem = kMvAbortoSilencioso;
    } catch (const std::exception& e) {
        mensagem = platform::ui::ExceptionMessage(e);
    }
    vJsonRetorno = mensagem;
    // Read now because gravarLogIntegracao reopens this query; at this point it still stands on
    // the last resource used.
    const QString recursoAtual = mvTexto(Q_ParametrosIntegracao, "nome_recurso");
    if (envia || carga) {
        // For the two sending buttons the last HTTP status decides the text: 400, 401 and 403
        // replace the exception's message, and 404 does so for "Envia" alone. Without such a
        // status, an abort under "Envia" logs an empty text, since its reason was shown earlier.
        const long s = statusUltimo_;
        if ((s == 404 && envia) || s == 400)
            vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API");
        else if (s == 403)
            vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet");
        else if (s == 401)
            vJsonRetorno = QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
        else if (envia && mensagem.compare(kMvAbortoSilencioso, Qt::CaseInsensitive) == 0)
            vJsonRetorno.clear();
        exibirLog(vJsonRetorno, kCorVermelho);
    } else {
        exibirLog(vJsonRetorno, kCorPreto);
    }
    // "Envia" logs under vRecurso, the name left by the step that failed, and other buttons under
    // the resource the query stood on. A name that is not a resource of this API produces no row.
    gravarLogIntegracao(envia ? vRecurso : recursoAtual, 0, vIdApi, vStatusCode, mvTextoId(vSequencialRomaneio), vJsonEnvio, vJsonRetorno,
                        vIdentificador);
}

}  // namespace integrations
