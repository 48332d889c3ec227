/*
 * Gets an immediate PIX charge for a slip's title from the bank's API and leaves the
 * copy-and-paste text in the title, where the slip's drawing finds it. The account's settings are
 * checked first, then the access shared by titles of the same account is looked up and locked
 * until the charge ends, so its connection and token serve one title at a time. The token has to
 * be in place before the charge request is built; one kept from an earlier title may be renewed
 * once on a 401. Failures found along the way are thrown as ErroBoleto with the account's secrets
 * masked.
 */
#include <nlohmann/json.hpp>

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>

#include "platform/boleto/Calculo.h"
#include "platform/boleto/Pix.h"
#include "platform/boleto/Titulo.h"
#include "platform/net/JsonEntrada.h"
#include "platform/net/Net.h"

namespace platform::boleto {

namespace {

using nlohmann::json;

// What a run keeps of one account at one bank between titles: the mutual-TLS connection (reused
// while the bank keeps it open, each request verified as always) and the bank's token until it
// expires or the bank refuses it.
struct AcessoPix {
    // Taken by GerarCobrancaImediataPix before it looks at the token and held until the charge
    // ends; the other three fields are read and written only under it.
    std::mutex uso;
    platform::net::Session conexao;
    QString token;
    // On the steady clock, so setting the machine's time neither prolongs nor ends a token. It has
    // a meaning only while token is not empty.
    std::chrono::steady_clock::time_point validoAte;
};

// The account's access: by bank, addresses, credentials and certificate files, so that a change
// of any of them starts afresh. The secret enters the key only as its hash.
std::shared_ptr<AcessoPix> acessoDe(const Titulo& t, const QString& banco) {
    // Guards only the map and is let go on return. The slow part, the HTTP calls, runs under the
    // entry's own mutex, so titles of different accounts do not wait for each other.
    static std::mutex mu;
    static std::map<QByteArray, std::shared_ptr<AcessoPix>> acessos;
    const auto& e = t.EmissaoQrCode;
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& parte : {banco, qEnvironmentVariable(("VELMO_PIX_TOKEN_URL_" + banco).toLatin1().constData()),
                                 qEnvironmentVariable(("VELMO_PIX_API_URL_" + banco).toLatin1().constData()), e.ClientID, e.ClientSecret,
                                 e.ArqCertificado, e.ArqChavePrivada, qEnvironmentVariable("VELMO_CA_FILE")}) {
        h.addData(parte.toUtf8());
        // The line end marks where one part stops: without it "ab" + "c" and "a" + "bc" would give
        // the same key and two accounts could share a token.
        h.addData(QByteArrayView("\n", 1));
    }
    std::lock_guard<std::mutex> l(mu);
    auto& a = acessos[h.result()];
    // operator[] leaves a null pointer under a key seen for the first time; the access is created
    // here, still under the map's mutex, so two threads cannot create two for one account.
    if (!a) a = std::make_shared<AcessoPix>();
    return a;
}

// What one charge needs besides the properties, and what must never reach a message.
struct ChamadaPix {
    const Titulo& t;
    // banco is also the suffix of the environment variables read by endereco. token is a copy of
    // the one in use, which falha needs in order to mask it.
    QString banco, token;
    // Not owned; the caller's shared_ptr keeps it alive. When null, envia sends without a kept
    // connection and pedeToken stores nothing for later titles.
    AcessoPix* acesso = nullptr;
    bool renovavel = false;  // the token came from the run and may be renewed once

    [[noreturn]] void falha(const QString& motivo) const {
        QString m = QStringLiteral("Não foi possível gerar a cobrança PIX do título %1: %2").arg(t.NumeroDocumento, motivo);
        const auto& e = t.EmissaoQrCode;
        // Masking comes after the message is put together, so a secret repeated in the bank's
        // words or in a network error is covered too. The size test also keeps out a token that is
        // still empty, which replace would match at every position of the text.
        for (const QString& segredo : {e.ClientSecret, token, e.ArqCertificado, e.ArqChavePrivada})
            if (segredo.size() >= 4) m.replace(segredo, QStringLiteral("***"));
        throw ErroBoleto(m);
    }

    // For "API_URL" and bank "001" this reads VELMO_PIX_API_URL_001. One final slash is dropped
    // because cobra appends "/cob" itself.
    QString endereco(const char* nome) const {
        const QString variavel = QStringLiteral("VELMO_PIX_%1_%2").arg(QString::fromLatin1(nome), banco);
        const QString v = qEnvironmentVariable(variavel.toLatin1().constData()).trimmed();
        if (v.isEmpty())
            falha(QStringLiteral("o endereço da API PIX do banco %1 não está configurado (%2).").arg(banco, variavel));
        return v.endsWith(u'/') ? v.chopped(1) : v;
    }

    // The part common to the token and charge requests: the client certificate goes with both.
    // Headers and body are left to the caller.
    platform::net::HttpRequest pedido(const QByteArray& metodo, const QString& url) const {
        const auto& e = t.EmissaoQrCode;
        platform::net::HttpRequest r;
        r.method = metodo;
        r.url = url;
        r.timeoutMs = e.TimeOut > 0 ? e.TimeOut : 90000;
        // Connecting never gets more time than the whole request: a TimeOut of 5000 gives 5000 for
        // both, a TimeOut of 0 gives 90000 and 10000.
        r.connectTimeoutMs = std::min(r.timeoutMs, 10000);
        r.clientCertFile = e.ArqCertificado;
        r.clientKeyFile = e.ArqChavePrivada;
        return r;
    }

    // Turns a network failure into ErroBoleto through falha. The HTTP status is not looked at
    // here; each caller decides which ones it accepts.
    platform::net::HttpResponse envia(const platform::net::HttpRequest& r) const {
        try {
            return acesso ? acesso->conexao.send(r) : platform::net::send(r);
        } catch (const platform::net::NetError& erro) {
            falha(erro.message());
        }
    }

    // The bank's own words of a refusal (a problem document's title and detail), when it gave them.
    static QString motivoDoBanco(const QByteArray& corpo) {
        // With exceptions turned off, a body that is not JSON, such as an HTML error page, gives a
        // discarded value. That is no object, so the reason comes back empty and the caller ends
        // its message with a full stop.
        const json j = json::parse(corpo.constData(), corpo.constData() + corpo.size(), nullptr, false);
        if (!j.is_object()) return {};
        QStringList partes;
        for (const char* chave : {"title", "detail", "mensagem", "error_description"})
            if (j.contains(chave) && j[chave].is_string()) partes << QString::fromStdString(j[chave].get<std::string>());
        return partes.join(QStringLiteral(" - "));
    }

    // Asks for a token with the client credentials, then sets both the copy in this call and, when
    // there is an access, the kept one with its expiry.
    void pedeToken() {
        const auto& e = t.EmissaoQrCode;
        auto r = pedido("POST", endereco("TOKEN_URL"));
        r.headers = {{"Authorization", "Basic " + (e.ClientID + u':' + e.ClientSecret).toUtf8().toBase64()},
                     {"Content-Type", "application/x-www-form-urlencoded"},
                     {"Accept", "application/json"}};
        r.body = "grant_type=client_credentials&scope=cob.write%20cob.read";
        const auto resposta = envia(r);
        // These two statuses point at the account's credentials and get a message saying so; any
        // other status but 200 quotes the bank's reason.
        if (resposta.status == 401 || resposta.status == 403)
            falha(QStringLiteral("o banco %1 recusou as credenciais da conta (Client ID e Client Secret).").arg(banco));
        if (resposta.status != 200) {
            const QString motivo = motivoDoBanco(resposta.body);
            falha(QStringLiteral("o banco %1 respondeu %2 ao pedido de acesso%3").arg(banco).arg(resposta.status).arg(motivo.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + motivo));
        }
        const json j = json::parse(resposta.body.constData(), resposta.body.constData() + resposta.body.size(), nullptr, false);
        if (const QString m = platform::net::MotivoJsonRecusado(j); !m.isEmpty())
            falha(QStringLiteral("a resposta do banco %1 ao pedido de acesso foi recusada: %2.").arg(banco, m));
        // The order of the tests matters: on a const json, [] with a missing key is undefined, and
        // get<std::string> throws for a value of another type.
        if (!j.is_object() || !j.contains("access_token") || !j["access_token"].is_string() || j["access_token"].get<std::string>().empty())
            falha(QStringLiteral("a resposta do banco %1 ao pedido de acesso não trouxe o token.").arg(banco));
        token = QString::fromStdString(j["access_token"].get<std::string>());
        // Kept until a minute before the bank says it expires (an hour when it does not say).
        const qint64 segundos = j.contains("expires_in") && j["expires_in"].is_number_integer() ? j["expires_in"].get<qint64>() : 3600;
        if (acesso) {
            acesso->token = token;
            // An expires_in of 3600 keeps the token for 3540 seconds. One of 30 gives 0 instead of
            // -30: the token serves this charge and the next title asks for another.
            acesso->validoAte = std::chrono::steady_clock::now() + std::chrono::seconds(std::max<qint64>(0, segundos - 60));
        }
    }

    // The token the run holds while it is valid, or a new one.
    void usaToken() {
        if (acesso && !acesso->token.isEmpty() && std::chrono::steady_clock::now() < acesso->validoAte) {
            token = acesso->token;
            return;
        }
        pedeToken();
    }

    // Clears both copies, so that when the renewal fails the next title does not pick up the
    // refused token again.
    void esqueceToken() {
        token.clear();
        if (acesso) acesso->token.clear();
    }

    QByteArray corpoCobranca() const {
        const auto& e = t.EmissaoQrCode;
        json c = json::object();
        c["calendario"] = {{"expiracao", e.TempoExpiracao}};
        // "999.999.999-99" becomes 11 digits and goes out as "cpf"; 14 digits go out as "cnpj".
        const QString documento = SoDigitos(e.CompradorDocumento);
        // A payer's document of neither size would make the bank refuse the whole charge; the
        // charge is valid without one.
        if (documento.size() == 11 || documento.size() == 14)
            c["devedor"] = {{documento.size() == 11 ? "cpf" : "cnpj", documento.toStdString()}, {"nome", e.CompradorNome.left(200).toStdString()}};
        bool numerico = false;
        // Empty or non-numeric text leaves numerico false and the body goes without "loc";
        // otherwise the id is sent as a JSON number, not as text.
        const qint64 loc = e.idLocation.trimmed().toLongLong(&numerico);
        if (numerico) c["loc"] = {{"id", loc}};
        c["valor"] = {{"original", e.ValorOriginal.roundHalfAwayFromZero(2).toString().toStdString()},
                      {"modalidadeAlteracao", e.AlterarValor ? 1 : 0}};
        c["chave"] = e.ChavePIX.toStdString();
        return QByteArray::fromStdString(c.dump());
    }

    // Needs token already set. A title with a TXID sends PATCH to that charge; one without sends
    // POST, and the txid is read from the answer.
    QRCodePix cobra() {
        const auto& e = t.EmissaoQrCode;
        const QString base = endereco("API_URL");
        // A stored charge is revised: the slip rebuilt for the same title keeps its charge.
        const bool revisao = !e.TXID.trimmed().isEmpty();
        auto r = revisao ? pedido("PATCH", base + QStringLiteral("/cob/") + platform::net::urlEncode(e.TXID.trimmed()))
                         : pedido("POST", base + QStringLiteral("/cob"));
        r.headers = {{"Authorization", "Bearer " + token.toUtf8()}, {"Content-Type", "application/json"}, {"Accept", "application/json"}};
        r.body = corpoCobranca();
        auto resposta = envia(r);
        // A kept token the bank no longer takes is renewed once, and the charge sent again.
        if (resposta.status == 401 && renovavel) {
            // Cleared before the second attempt. A second 401 then falls into the refusal below
            // instead of asking for tokens again and again.
            renovavel = false;
            esqueceToken();
            pedeToken();
            // Authorization must stay the first header in the list above, since it is replaced by
            // position. Method, address and body are sent again unchanged.
            r.headers[0].second = "Bearer " + token.toUtf8();
            resposta = envia(r);
        }
        if (resposta.status != 200 && resposta.status != 201) {
            const QString motivo = motivoDoBanco(resposta.body);
            falha(QStringLiteral("o banco %1 recusou a cobrança (HTTP %2)%3").arg(banco).arg(resposta.status).arg(motivo.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + motivo));
        }
        const json j = json::parse(resposta.body.constData(), resposta.body.constData() + resposta.body.size(), nullptr, false);
        if (!j.is_object()) falha(QStringLiteral("a resposta do banco %1 não pôde ser lida.").arg(banco));
        if (const QString m = platform::net::MotivoJsonRecusado(j); !m.isEmpty())
            falha(QStringLiteral("a resposta do banco %1 à cobrança foi recusada: %2.").arg(banco, m));
        // Reads a field as text whether the bank sends a string or an integer (an id of 7 gives
        // "7"); a missing field or another type gives an empty string.
        auto texto = [](const json& o, const char* chave) -> QString {
            if (!o.is_object() || !o.contains(chave)) return {};
            const json& v = o[chave];
            if (v.is_string()) return QString::fromStdString(v.get<std::string>());
            if (v.is_number_integer()) return QString::number(v.get<qint64>());
            return {};
        };
        QRCodePix q;
        q.IdTX = texto(j, "txid");
        q.idLocation = j.contains("loc") ? texto(j["loc"], "id") : QString();
        q.QrCode = texto(j, "pixCopiaECola");
        // Without a ready text, the BR Code is built from the charge's location, looked for first
        // at the top level and then inside "loc".
        if (q.QrCode.isEmpty()) {
            QString location = texto(j, "location");
            if (location.isEmpty() && j.contains("loc")) location = texto(j["loc"], "location");
            if (!location.isEmpty()) q.QrCode = BrCodeDinamico(location, e.RecebedorNome, e.RecebedorCidade);
        }
        if (q.IdTX.isEmpty() || q.QrCode.isEmpty())
            falha(QStringLiteral("a resposta do banco %1 não trouxe o código PIX da cobrança.").arg(banco));
        // dadosDe refuses a text with a wrong CRC when the slip is drawn; checking here stops it
        // before it reaches the title.
        if (!CrcBrCodeValido(q.QrCode)) falha(QStringLiteral("o código PIX devolvido pelo banco %1 tem o CRC inválido.").arg(banco));
        return q;
    }
};

}  // namespace

// The old charge is cleared first, so after a failure, or when Gerar is not 1, the title has no
// PIX text and the slip prints without a QR Code. The reference returned is to the title's own
// member, which the next call overwrites.
const platform::boleto::QRCodePix& Titulo::GerarCobrancaImediataPix() {
    QRCodePix = {};
    const auto& e = EmissaoQrCode;
    if (e.Gerar != 1) return QRCodePix;
    bool ok = false;
    const int codigo = e.CodigoBanco.trimmed().toInt(&ok);
    // Pads a numeric code to three digits, "1" to "001" and "33" to "033", so that the variables'
    // names come out the same however the code was typed. Other text is only trimmed.
    ChamadaPix chamada{*this, ok ? QStringLiteral("%1").arg(codigo, 3, 10, QChar(u'0')) : e.CodigoBanco.trimmed(), {}};
    if (e.ClientID.isEmpty() || e.ClientSecret.isEmpty())
        chamada.falha(QStringLiteral("a conta não tem o Client ID e o Client Secret da API PIX nos parâmetros de cobrança."));
    if (e.ArqCertificado.isEmpty() || e.ArqChavePrivada.isEmpty())
        chamada.falha(QStringLiteral("a conta não tem o certificado e a chave privada da API PIX nos parâmetros de cobrança."));
    if (!QFileInfo(e.ArqCertificado).isFile()) chamada.falha(QStringLiteral("o arquivo do certificado da conta não foi encontrado."));
    if (!QFileInfo(e.ArqChavePrivada).isFile()) chamada.falha(QStringLiteral("o arquivo da chave privada da conta não foi encontrado."));
    if (e.ChavePIX.trimmed().isEmpty()) chamada.falha(QStringLiteral("a conta não tem a chave PIX nos parâmetros de cobrança."));
    if (e.ValorOriginal.isNegative())
        chamada.falha(QStringLiteral("o valor do título é negativo."));
    const auto acesso = acessoDe(*this, chamada.banco);
    // Declared after acesso, so the mutex is unlocked before the pointer that keeps it alive is
    // released.
    std::lock_guard<std::mutex> emUso(acesso->uso);
    chamada.acesso = acesso.get();
    // Has to be read before usaToken: that call may store a new token, after which every token
    // would look like a kept one.
    const bool guardado = !acesso->token.isEmpty();
    chamada.usaToken();
    chamada.renovavel = guardado;
    QRCodePix = chamada.cobra();
    return QRCodePix;
}

}  // namespace platform::boleto
