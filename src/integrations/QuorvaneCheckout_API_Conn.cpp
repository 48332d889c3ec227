#include "integrations/QuorvaneCheckout_API_Conn.h"

#include <QRegularExpression>

#include <atomic>
#include <cctype>

#include <nlohmann/json.hpp>

#include "integrations/QuorvaneCheckout_API_Conn_SQL.h"
#include "integrations/Webhooks_API_Conn.h"
#include "integrations/Webhooks_API_Conn_SQL.h"
#include "integrations/Webhooks_API_Json.h"
#include "platform/db/Database.h"
#include "platform/db/SessaoCurta.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/net/Net.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace integrations {

using platform::db::Sql;

namespace checkoutconn {

const QString kSequenciaLogCheckout = QStringLiteral("velmo_mat.sq_integracao_log");
const QString kMascara = QStringLiteral("******");

// Member names (letters and digits only, lower case) whose values are card data or secrets.
bool membroSensivel(const std::string& nome) {
    static const char* const nomes[] = {"cardnumber", "securitycode", "cvv", "cvv2", "cvc", "cardtoken", "holder", "cardholder",
                                        "holdername", "cardholdername", "accesstoken", "refreshtoken", "token", "password", "senha",
                                        "clientsecret"};
    for (const char* n : nomes)
        if (nome == n) return true;
    return false;
}

std::string normaliza(const std::string& nome) {
    std::string s;
    for (unsigned char c : nome)
        if (std::isalnum(c)) s += char(std::tolower(c));
    return s;
}

// Masks the values of sensitive members; inside an object of card data ("card",
// "creditCard" ...) every value but the brand. Numbers and dates outside those objects are
// only masked under the names of card data proper.
bool mascara(nlohmann::ordered_json& no, bool deCartao, int profundidade) {
    if (profundidade > 64) return false;
    bool mudou = false;
    if (no.is_object()) {
        for (auto it = no.begin(); it != no.end(); ++it) {
            const std::string nome = normaliza(it.key());
            const bool cartao = deCartao || nome.find("card") != std::string::npos;
            auto& v = it.value();
            if (v.is_object() || v.is_array()) {
                mudou |= mascara(v, cartao, profundidade + 1);
                continue;
            }
            const bool sensivel = cartao ? nome != "brand" && nome != "bandeira" : membroSensivel(nome);
            if (sensivel && !v.is_null() && !(v.is_string() && v.get<std::string>().empty())) {
                v = kMascara.toStdString();
                mudou = true;
            }
        }
    } else if (no.is_array()) {
        for (auto& e : no) mudou |= mascara(e, deCartao, profundidade + 1);
    }
    return mudou;
}

bool luhn(const QString& digitos) {
    int soma = 0;
    bool dobra = false;
    for (int i = digitos.size() - 1; i >= 0; --i) {
        int d = digitos.at(i).digitValue();
        if (dobra && (d *= 2) > 9) d -= 9;
        soma += d;
        dobra = !dobra;
    }
    return soma % 10 == 0;
}

std::atomic<long long>& comandos() {
    static std::atomic<long long> n{0};
    return n;
}

}  // namespace checkoutconn

using namespace checkoutconn;

QString SemDadosSensiveis(const QString& texto, const QStringList& segredos) {
    QString s = texto;
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(s.toStdString(), nullptr, false);
    if (!j.is_discarded() && mascara(j, false, 0)) s = QString::fromStdString(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // A card number anywhere (13 to 19 digits, blanks or dashes between them, passing the check digit).
    static const QRegularExpression pan(QStringLiteral("(?<![0-9])[0-9](?:[ -]?[0-9]){12,18}(?![0-9])"));
    QString saida;
    qsizetype de = 0;
    for (auto it = pan.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        QString digitos = m.captured(0);
        digitos.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
        if (!luhn(digitos)) continue;
        saida += s.mid(de, m.capturedStart(0) - de) + kMascara;
        de = m.capturedEnd(0);
    }
    s = saida + s.mid(de);
    for (const QString& segredo : segredos) s.replace(segredo, kMascara);
    return s;
}

TQuorvaneCheckoutConn::TQuorvaneCheckoutConn(const QString& sessaoPrincipal) : principal_(sessaoPrincipal) {}

TQuorvaneCheckoutConn::~TQuorvaneCheckoutConn() {
    if (FDConnection) comandos() += FDConnection->db().log().count();
}

long long TQuorvaneCheckoutConn::ComandosEnviados() { return comandos().load(); }

// The shared session's login and its connect handler (the application role by membership, the
// session's formats, the company); no other source of credentials is kept.
platform::db::Database& TQuorvaneCheckoutConn::Sessao() {
    if (!FDConnection) {
        try {
            FDConnection = std::make_unique<platform::db::SessaoCurta>(platform::db::Database::byName(principal_));
        } catch (const std::exception&) {
            throw rtl::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
        }
    }
    return FDConnection->db();
}

QString TQuorvaneCheckoutConn::NomeSessao() { return Sessao().databaseName(); }

qint64 TQuorvaneCheckoutConn::idServico(const QString& AIdAPI) const {
    bool ok = false;
    const qint64 id = AIdAPI.trimmed().toLongLong(&ok);
    if (!ok) throw rtl::Exception(QStringLiteral("O código do serviço de integração \"%1\" não é um número inteiro.").arg(AIdAPI));
    return id;
}

bool TQuorvaneCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso) {
    return Sql(Checkout_RecursoHabilitado_SQL, {{"ID_INTEGRACAO_API", idServico(AIdAPI)}, {"RECURSO", ANomeRecurso}}, NomeSessao())
        .Value()
        .isValid();
}

QString TQuorvaneCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso) {
    Sql consulta(Checkout_RetornaNomeServico_SQL, {{"ID_INTEGRACAO_API", idServico(AIdAPI)}, {"RECURSO", ANomeRecurso}}, NomeSessao());
    auto& q = consulta.Open();
    return q.IsEmpty() ? ANomeRecurso : q.Fields(0).AsString();
}

QString TQuorvaneCheckoutConn::RetornaJsonPagamentoExpirado() {
    // The local time, marked as UTC.
    const QString agora = rtl::Now().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")) + QLatin1Char('Z');
    TJsonObjeto pagamento;
    pagamento.Texto(QStringLiteral("$id"), QStringLiteral("3")).Texto(QStringLiteral("price"), QStringLiteral("0"));
    pagamento.Texto(QStringLiteral("numberOfPayments"), QStringLiteral("1")).Texto(QStringLiteral("createdDate"), agora);
    pagamento.Texto(QStringLiteral("status"), QStringLiteral("EXPIRED"));
    TJsonObjeto pedido;
    pedido.Texto(QStringLiteral("$id"), QStringLiteral("2")).Texto(QStringLiteral("orderNumber"), QString());
    pedido.Texto(QStringLiteral("createdDate"), agora).Valor(QStringLiteral("payment"), pagamento.ToJson());
    TJsonObjeto o;
    o.Texto(QStringLiteral("$id"), QStringLiteral("1")).Texto(QStringLiteral("productId"), QString());
    o.Texto(QStringLiteral("createdDate"), agora).Valor(QStringLiteral("orders"), '[' + pedido.ToJson() + ']');
    return QString::fromUtf8(o.ToJson());
}

qint64 TQuorvaneCheckoutConn::ProximaSequencia(const QString& ASequencia) {
    const QString nome = ASequencia.trimmed();
    QVariant v;
    try {
        v = Sql(Conexao_ProximaSequencia_SQL, {{"SEQUENCIA", nome}}, NomeSessao()).Value();
    } catch (const std::exception&) {
        v = QVariant();
    }
    if (!v.isValid() || v.isNull()) throw rtl::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    return v.toLongLong();
}

void TQuorvaneCheckoutConn::GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& AIdentificador,
                                               const QString& AJsonRetorno, const QString& AJsonEnvio, const QString& AChave,
                                               int AStatusCode, int AOperacao) {
    try {
        // 1
        const QString rotulo = RotuloOperacao(AOperacao);
        const QString identificador = AIdentificador.isEmpty() ? rotulo : AIdentificador + u' ' + rotulo;
        const EstadoIntegracao estado = EstadoDoStatus(AStatusCode);
        // 2
        if (ARecurso.trimmed().isEmpty()) return;
        Sql consulta(Checkout_IntegracaoRecurso_SQL, {{"ID_INTEGRACAO_API", idServico(AIdAPI)}, {"RECURSO", ARecurso}}, NomeSessao());
        auto& TIntegracaoRecurso = consulta.Open();
        if (TIntegracaoRecurso.IsEmpty()) return;
        const qint64 idRecurso = TIntegracaoRecurso.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsInteger();
        // 3
        const qint64 novo = ProximaSequencia(kSequenciaLogCheckout);
        const QDateTime agora = rtl::Now();
        // 4 to 6 together: a row never stands without its texts. Earlier pending rows stay (7).
        platform::db::EmTransacao(Sessao(), [&] {
            Sql(Checkout_InsereLog_SQL,
                {{"ID_INTEGRACAO_LOG", novo}, {"ID_INTEGRACAO_RECURSO", idRecurso}, {"TIMESTAMP_LOG", agora},
                 {"IDENTIFICADOR", identificador}, {"CHAVE", AChave}, {"SITUACAO", QString::fromUtf8(estado.situacao)},
                 {"RESOLVE_INTEGRACAO", estado.resolve}},
                NomeSessao())
                .Exec();
            Sql(Checkout_TextosLog_SQL,
                {{"ID_INTEGRACAO_LOG", novo}, {"JSON_ENVIO", SemDadosSensiveis(AJsonEnvio, segredos_)},
                 {"JSON_RETORNO", SemDadosSensiveis(AJsonRetorno, segredos_)}},
                NomeSessao())
                .Exec();
            Sql(Checkout_AtualizaRecurso_SQL,
                {{"ID_INTEGRACAO_RECURSO", idRecurso}, {"PONTEIRO_INTEGRACAO", agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
                 {"ULTIMA_MENSAGEM", QString::fromUtf8(estado.ultimaMensagem)}},
                NomeSessao())
                .Exec();
        });
    } catch (const std::exception&) {
        // The log never stops the call it records.
    }
}

QString TQuorvaneCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                           const QString& ARecurso, const QString& Aid_integracao, const QByteArray& AJson,
                                           const QString& AParametro, int& AStatusCode, QString& AJsonRetorno,
                                           const QString& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                                           bool ADataVigente) {
    // 1
    QString resultado = QStringLiteral("OK");
    const QByteArray corpo = AJson.isEmpty() ? QByteArrayLiteral("{}") : AJson;
    const QString envio = QString::fromUtf8(corpo);
    const int metodo = CodigoOperacao(AOperacao);
    const int metodoLog = CodigoOperacao(AMetodoLog);
    try {
        try {
            // 2
            Sql dados(Checkout_DadosAPI_SQL, {{"ID_INTEGRACAO_API", idServico(AIdAPI)}}, NomeSessao());
            auto& TDadosAPI = dados.Open();
            const QString url = TDadosAPI.IsEmpty() ? QString() : TDadosAPI.FieldByName(QStringLiteral("URL")).AsString();
            if (url.isEmpty()) {
                AStatusCode = 500;
                AJsonRetorno = TConexao::RetornaJsonErro(QStringLiteral("URL API não informado."));
                throw rtl::Exception(QStringLiteral("URL API não informado."));
            }
            const QString usuario = TDadosAPI.FieldByName(QStringLiteral("USUARIO")).AsString();
            const QString senha = TDadosAPI.FieldByName(QStringLiteral("SENHA")).AsString();
            const QString token = TDadosAPI.FieldByName(QStringLiteral("TOKEN")).AsString();
            const QByteArray credencial = (usuario + u':' + senha).toUtf8().toBase64();
            segredos_.clear();
            // A short text would mask every occurrence of a common word.
            for (const QString& s : {senha, token, QString::fromLatin1(credencial)})
                if (s.size() >= 4) segredos_ << s;

            // 3 to 5
            platform::net::HttpRequest req;
            static const char* const metodos[] = {"POST", "PUT", "GET", "DELETE", "PATCH"};
            req.method = metodos[metodo];
            QString recurso = AServico;
            while (recurso.startsWith(u'/')) recurso.remove(0, 1);
            if (!AParametro.isEmpty()) recurso += u'/' + AParametro;
            req.url = url + u'/' + recurso;
            req.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
            if (AAutenticacao == TAutenticacao::BASIC) req.headers.append({"Authorization", "Basic " + credencial});
            else req.headers.append({"Authorization", "Bearer " + token.toUtf8()});
            req.body = corpo;

            // 6
            AJsonRetorno.clear();
            platform::net::HttpResponse r;
            try {
                r = platform::net::send(req);
            } catch (const platform::net::NetError& e) {
                // No answer: the reason stays beside the (empty) reply.
                throw rtl::Exception(QStringLiteral("Erro ao executar ") + e.message());
            }
            AJsonRetorno = QString::fromUtf8(r.body);
            AStatusCode = int(r.status);
            if (r.status > 299) {
                if (AVerificaVigencia && AJsonRetorno.trimmed().isEmpty() && r.status == 404 && !ADataVigente)
                    AJsonRetorno = RetornaJsonPagamentoExpirado();
                else
                    throw rtl::Exception(QStringLiteral("Erro ao executar ") + AJsonRetorno);
            }
            // 7
            GravaLogIntegracao(AIdAPI, ARecurso, QString(), AJsonRetorno, envio, Aid_integracao, AStatusCode, metodoLog);
        } catch (const std::exception& e) {
            // 8
            resultado = TConexao::RetornaJsonErro(platform::ui::ExceptionMessage(e));
            GravaLogIntegracao(AIdAPI, ARecurso, QString(), resultado, envio, Aid_integracao, AStatusCode, metodoLog);
        }
    } catch (const std::exception& e) {
        resultado = TConexao::RetornaJsonErro(platform::ui::ExceptionMessage(e));
    }
    return resultado;
}

}  // namespace integrations
