// The PIX immediate charge at a bank over mutual TLS: the token, the charge and its revision,
// and the failures, none of which shows the secret, the token or the key files' paths.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QtGlobal>

#include <functional>

#include "TituloDeExemplo.h"
#include "fixtures/Ajuste.h"
#include "fixtures/FakePix.h"
#include "platform/boleto/Pix.h"
#include "platform/net/Net.h"

using fixtures::Ajuste;
using platform::boleto::ErroBoleto;
using platform::boleto::Titulo;

namespace {

// The fake bank is built with this value and titulo() sends the same one, so the credentials match
// unless a case replaces it. It is also the text that semSegredos searches for.
const char* const kSegredo = "s3gr3do-da-conta-pix";

// Every Qt message of the test, to show that nothing secret is logged.
QStringList* mensagensQt = nullptr;
// Qt takes a plain function here, with no room for a captured fixture, so the list is reached
// through the global pointer. The null test drops messages that arrive when no fixture has set it.
void guardaMensagem(QtMsgType, const QMessageLogContext&, const QString& m) {
    if (mensagensQt) *mensagensQt << m;
}

class CobrancaPix : public ::testing::Test {
protected:
    // The bank has to exist before the two address settings, which are built from its URLs. The
    // list pointer is set before the handler is installed, so the first message that reaches the
    // handler is kept.
    CobrancaPix()
        : banco("cliente-velmo", kSegredo),
          ca("VELMO_CA_FILE", fakes::FakePix::caFile()),
          token("VELMO_PIX_TOKEN_URL_001", banco.tokenUrl()),
          api("VELMO_PIX_API_URL_001", banco.apiUrl()) {
        mensagensQt = &mensagens;
        anterior = qInstallMessageHandler(guardaMensagem);
    }
    // Members are destroyed after this body, so the previous handler must be back by then: a
    // message logged while the bank shuts down would otherwise be appended to a list that may be
    // gone.
    ~CobrancaPix() override {
        qInstallMessageHandler(anterior);
        mensagensQt = nullptr;
    }
    // Gives a title whose charge succeeds as it stands; the tests then change only the fields
    // their case is about. The document number must stay 5001-1, because falha expects it in the
    // message.
    Titulo titulo() {
        Titulo t = boletoteste::tituloDeExemplo("1");
        t.NumeroDocumento = QStringLiteral("5001-1");
        // 123450 units with 2 decimal places is 1234.50, which the charge's body must carry as the
        // text "1234.50".
        t.ValorDocumento = rtl::Decimal::fromUnits(123450, 2);
        auto& e = t.EmissaoQrCode;
        e.Gerar = 1;
        // The code is given without padding, yet the settings end in _001 and the messages say
        // "banco 001": the charge has to pad it to three digits to find its addresses.
        e.CodigoBanco = QStringLiteral("1");
        e.ChavePIX = QStringLiteral("11222333000181");
        e.RecebedorNome = QStringLiteral("Frigorífico Cascavel");
        e.RecebedorCidade = QStringLiteral("Cascavel");
        e.TimeOut = 90000;
        e.ClientID = QStringLiteral("cliente-velmo");
        e.ClientSecret = QString::fromLatin1(kSegredo);
        e.ArqCertificado = QString::fromStdString(fakes::FakePix::clientCertFile());
        e.ArqChavePrivada = QString::fromStdString(fakes::FakePix::clientKeyFile());
        // The punctuation must not reach the bank: this becomes 12345678000195, whose 14 digits
        // send it as "cnpj", not "cpf".
        e.CompradorDocumento = QStringLiteral("12.345.678/0001-95");
        e.CompradorNome = QStringLiteral("Mercado Boleto Ltda");
        e.ValorOriginal = t.ValorDocumento;
        // The PIX API counts this in seconds, so 172800 is two days (2 x 86400).
        e.TempoExpiracao = 172800;
        return t;
    }
    // The failure's message, which must name the title and hold no secret.
    QString falha(Titulo& t) {
        // Only ErroBoleto is caught. An exception of another type leaves the function and fails
        // the test, so a raw network error cannot pass for a title's failure.
        try {
            t.GerarCobrancaImediataPix();
        } catch (const ErroBoleto& e) {
            const QString m = e.message();
            EXPECT_TRUE(m.startsWith("Não foi possível gerar a cobrança PIX do título 5001-1: ")) << m.toStdString();
            return m;
        }
        // ADD_FAILURE does not stop the test, so an empty message is returned, and the callers'
        // check of its ending fails as well.
        ADD_FAILURE() << "the charge did not fail";
        return {};
    }
    // The token is read from the bank at each call, so the search is for the one current at that
    // moment, not for tokens it has replaced.
    void semSegredos(const QString& texto) {
        for (const QString& s : {QString::fromLatin1(kSegredo), QString::fromStdString(banco.token),
                                 QString::fromStdString(fakes::FakePix::clientCertFile()),
                                 QString::fromStdString(fakes::FakePix::clientKeyFile())})
            EXPECT_EQ(texto.indexOf(s), -1) << texto.toStdString();
    }
    // Declaration order matters: members are built from top to bottom, and token and api read the
    // bank's URLs. They are destroyed in reverse, so the settings go before the bank they point
    // to.
    fakes::FakePix banco;
    Ajuste ca, token, api;
    QStringList mensagens;
    QtMessageHandler anterior = nullptr;
};

TEST_F(CobrancaPix, ANewChargeTakesATokenAndGivesTheCopyAndPasteCode) {
    Titulo t = titulo();
    const auto& q = t.GerarCobrancaImediataPix();
    EXPECT_TRUE(platform::boleto::CrcBrCodeValido(q.QrCode)) << q.QrCode.toStdString();
    EXPECT_EQ(q.idLocation, "701");
    EXPECT_TRUE(q.IdTX.startsWith("velmotx"));
    const auto r = banco.requests();
    // This one is an ASSERT because the lines below index the list; with fewer requests they would
    // read past its end.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].path, "/oauth/token");
    // The two scopes are separated by a space, which has to travel as %20 in the form body.
    EXPECT_EQ(r[0].body, "grant_type=client_credentials&scope=cob.write%20cob.read");
    EXPECT_EQ(r[1].method, "POST");
    EXPECT_EQ(r[1].path, "/api/v2/cob");
    EXPECT_EQ(r[1].authorization, "Bearer " + banco.token);
    const auto corpo = nlohmann::json::parse(r[1].body);
    EXPECT_EQ(corpo["calendario"]["expiracao"], 172800);
    EXPECT_EQ(corpo["devedor"]["cnpj"], "12345678000195");
    EXPECT_EQ(corpo["devedor"]["nome"], "Mercado Boleto Ltda");
    EXPECT_EQ(corpo["valor"]["original"], "1234.50");
    EXPECT_EQ(corpo["chave"], "11222333000181");
    // A location is sent only when the title already has one stored, and this title has none.
    EXPECT_FALSE(corpo.contains("loc"));
}

// A run keeps the bank's token and its connection: titles after the first are one request each;
// a token the bank stops taking is renewed once and the charge sent again; a bank that refuses
// the renewed one too fails the title without asking a third time.
TEST_F(CobrancaPix, TheTokenIsKeptForTheRunAndARefusedOneRenewedOnce) {
    // Two separate titles are used so that the second can skip the token request only if the token
    // is kept outside the title.
    Titulo a = titulo(), b = titulo();
    a.GerarCobrancaImediataPix();
    b.GerarCobrancaImediataPix();
    auto caminhos = [this] {
        std::vector<std::string> p;
        for (const auto& r : banco.requests()) p.push_back(r.path);
        return p;
    };
    EXPECT_EQ(caminhos(), (std::vector<std::string>{"/oauth/token", "/api/v2/cob", "/api/v2/cob"}));
    EXPECT_EQ(banco.requests()[2].authorization, "Bearer " + banco.token);

    // The third title first sends the old token (request 3), is refused, takes a new one (4) and
    // repeats the charge (5), which brings the total from 3 to 6.
    banco.expireTokens();
    Titulo c = titulo();
    EXPECT_TRUE(platform::boleto::CrcBrCodeValido(c.GerarCobrancaImediataPix().QrCode));
    auto r = banco.requests();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[3].path, "/api/v2/cob");
    EXPECT_EQ(r[4].path, "/oauth/token");
    EXPECT_EQ(r[5].path, "/api/v2/cob");
    EXPECT_EQ(r[5].authorization, "Bearer " + banco.token);

    // The empty body leaves the bank's answer without a reason, so the message ends right after
    // the status. The refusal holds for the renewed token too, giving three more requests: charge,
    // token, charge.
    banco.refuseCharges(401, {});
    Titulo d = titulo();
    EXPECT_TRUE(falha(d).endsWith(QStringLiteral("o banco 001 recusou a cobrança (HTTP 401).")));
    // r is a copy of the list taken earlier, so it must be fetched again to see the new requests.
    r = banco.requests();
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[6].path, "/api/v2/cob");
    EXPECT_EQ(r[7].path, "/oauth/token");
    EXPECT_EQ(r[8].path, "/api/v2/cob");
}

// A slip rebuilt for the same title revises its charge: the stored txid and location go back.
TEST_F(CobrancaPix, AStoredChargeIsRevisedWithItsTxidAndLocation) {
    Titulo t = titulo();
    // A stored txid is what turns the POST into a PATCH, with the txid as the last part of the
    // path.
    t.EmissaoQrCode.TXID = QStringLiteral("velmotx100000000000000042abc");
    // Stored as text, but it must go out as a JSON number: "742" becomes 742.
    t.EmissaoQrCode.idLocation = QStringLiteral("742");
    // With the punctuation removed this has 11 digits, so it is sent as "cpf".
    t.EmissaoQrCode.CompradorDocumento = QStringLiteral("123.456.789-09");
    const auto& q = t.GerarCobrancaImediataPix();
    EXPECT_EQ(q.IdTX, "velmotx100000000000000042abc");
    EXPECT_EQ(q.idLocation, "742");
    const auto r = banco.requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].method, "PATCH");
    EXPECT_EQ(r[1].path, "/api/v2/cob/velmotx100000000000000042abc");
    const auto corpo = nlohmann::json::parse(r[1].body);
    EXPECT_EQ(corpo["loc"]["id"], 742);
    EXPECT_EQ(corpo["devedor"]["cpf"], "12345678909");
}

TEST_F(CobrancaPix, ABankThatAnswersWithTheLocationOnlyGetsItsCodeBuiltHere) {
    banco.locationOnly(true);
    Titulo t = titulo();
    const QString codigo = t.GerarCobrancaImediataPix().QrCode;
    EXPECT_TRUE(platform::boleto::CrcBrCodeValido(codigo)) << codigo.toStdString();
    EXPECT_NE(codigo.indexOf("br.gov.bcb.pix"), -1);
    EXPECT_NE(codigo.indexOf("127.0.0.1/qr/v2/velmotx"), -1);
    // A BR Code field is an identifier, a two-digit length and the value: 59 is the receiver's
    // name and 20 its length. "Frigorífico Cascavel" goes in upper case and without its accent, 11
    // + 1 + 8 = 20 characters.
    EXPECT_NE(codigo.indexOf("5920FRIGORIFICO CASCAVEL"), -1);
}

TEST_F(CobrancaPix, ACallWithoutTheClientCertificateIsRefusedByTheBank) {
    // The request is sent straight through the network layer, because a title without a
    // certificate fails before it reaches the bank, as the "no certificate" case below shows.
    platform::net::HttpRequest r;
    r.method = "POST";
    r.url = QString::fromStdString(banco.tokenUrl());
    try {
        platform::net::send(r);
        ADD_FAILURE() << "the bank let a call without certificate through";
    } catch (const platform::net::NetError& e) {
        // The handshake's end reaches the client either as the alert or as the connection dropped.
        EXPECT_TRUE(e.message().startsWith("Falha na comunicação com 127.0.0.1: o servidor ")) << e.what();
        EXPECT_NE(e.message().indexOf("certificado do cliente"), -1) << e.what();
    }
    // The connection ends in the TLS handshake, before an HTTP request can be read, so the bank
    // has recorded nothing.
    EXPECT_TRUE(banco.requests().empty());
}

TEST_F(CobrancaPix, FailuresNameTheTitleAndTheReasonAndNeverASecret) {
    const struct {
        const char* caso;
        // A std::function is needed because some cases capture the fixture to change the bank, and
        // a plain function pointer could not hold them.
        std::function<void(Titulo&)> prepara;
        const char* motivo;
    } casos[] = {
        {"wrong secret", [](Titulo& t) { t.EmissaoQrCode.ClientSecret = "outro-segredo"; },
         "o banco 001 recusou as credenciais da conta (Client ID e Client Secret)."},
        {"slow bank", [this](Titulo& t) { banco.delay(1500); t.EmissaoQrCode.TimeOut = 300; },
         "Falha na comunicação com 127.0.0.1: o servidor não respondeu no tempo limite"},
        {"charge refused, the answer echoing the secret and the token",
         [this](Titulo&) {
             // The answer is put together when the case runs, with the token the bank has by then.
             // The expected reason joins title and detail with " - " and shows each secret as ***.
             banco.refuseCharges(400, std::string(R"({"title":"Cobrança inválida","detail":"chave )") + kSegredo + " " + banco.token + R"("})");
         },
         "o banco 001 recusou a cobrança (HTTP 400): Cobrança inválida - chave *** ***"},
        {"no certificate", [](Titulo& t) { t.EmissaoQrCode.ArqCertificado.clear(); },
         "a conta não tem o certificado e a chave privada da API PIX nos parâmetros de cobrança."},
        {"key file missing", [](Titulo& t) { t.EmissaoQrCode.ArqChavePrivada = "/var/lib/velmo/pix/nao-existe.key"; },
         "o arquivo da chave privada da conta não foi encontrado."},
        {"bank without address", [](Titulo& t) { t.EmissaoQrCode.CodigoBanco = "341"; },
         "o endereço da API PIX do banco 341 não está configurado (VELMO_PIX_TOKEN_URL_341)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The bank is shared by all the cases, so the delay and the refusal left by an earlier one
        // are cleared first; otherwise the slow bank's 1500 would also hold up the cases after it.
        banco.delay(0);
        banco.refuseCharges(0, {});
        Titulo t = titulo();
        c.prepara(t);
        const QString m = falha(t);
        EXPECT_TRUE(m.endsWith(QString::fromUtf8(c.motivo))) << m.toStdString();
        semSegredos(m);
        // The path of the missing key file is not among the texts semSegredos knows, so it is
        // looked for separately.
        EXPECT_EQ(m.indexOf("/var/lib"), -1);
        // A failed charge must leave no code on the title, or a slip could be printed with one
        // that was never registered.
        EXPECT_TRUE(t.QRCodePix.QrCode.isEmpty());
    }
    // Runs after the loop so that it covers what Qt logged during every case, not just the last
    // one.
    for (const QString& m : mensagens) semSegredos(m);
}

}  // namespace
