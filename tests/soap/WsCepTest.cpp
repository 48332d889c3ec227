/*
 * Runs the postal-code proxy against a local fake peer and checks the request it sends, the
 * answers it reads and the errors it raises. The network tests route a path and action to a
 * prepared answer, get a proxy for that peer's address, call ConsultaCep and then look at the
 * requests the peer recorded. One test needs no peer: it writes an answer and reads it back.
 * Settings are made through Ajuste objects, which must be declared before the calls that are to
 * see them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "platform/rtl/ScopeExit.h"
#include "soap/WS_CEP/WS_CEP.h"

using namespace soap::ws_cep;
using platform::net::NetError;
using platform::net::soap::SoapFault;
using fakes::FakeSoap;
using fixtures::Ajuste;

namespace {

constexpr const char* kAction = "urn:U_Korvid-IKorvidCep#ConsultaCep";
// The order matters: fields() returns its texts in it, the expected lists below are written in it,
// and the last test takes index 1 as the cep.
const QStringList kFields = {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"};

// Turns an item into six texts so that one comparison covers it. It says nothing of presence,
// which the tests ask of isStored.
QStringList fields(const Message& m) {
    QStringList l;
    for (const QString& f : kFields) l << m.get(f).toString();
    return l;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TEST(WsCep, ConsultaCepSendsTheActionWithTypedParametersAndReadsEveryAnswerForm) {
    struct Case {
        const char* answer;
        size_t count;
        // Expected texts of the first item, in the order of kFields. It stays empty for the answer
        // without items, where a count of 0 skips the look into r.
        QStringList first;
    } cases[] = {
        {"consulta_cep_inline.xml", 2, {"3550308", "01001000", "Praça da Sé", "SP", "São Paulo", "Sé"}},
        {"consulta_cep_href.xml", 2, {"4106902", "80010000", "Praça Tiradentes", "PR", "Curitiba", "Centro"}},
        {"consulta_cep_vazio.xml", 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        // A new peer for each case keeps the count of requests below at one.
        FakeSoap peer;
        peer.route("/cep", kAction, {200, FakeSoap::golden(k.answer)});
        auto cep = GetIKorvidCep(false, qs(peer.url("/cep")));
        const CepStructArray r = cep->ConsultaCep("a1b2c3", "01001000", "estacao=CAIXA01");
        // An assertion that ends the test, since r[0] and r[1] are indexed next; both nonzero
        // counts are 2.
        ASSERT_EQ(r.size(), k.count);
        if (k.count) {
            EXPECT_EQ(fields(r[0]), k.first);
            for (const QString& f : kFields) EXPECT_TRUE(r[1].isStored(f)) << f.toStdString();
        }
        const auto rq = peer.requests();
        ASSERT_EQ(rq.size(), 1u);
        EXPECT_EQ(rq[0].action, kAction);
        EXPECT_EQ(rq[0].contentType, "text/xml; charset=utf-8");
        EXPECT_EQ(FakeSoap::canonical(rq[0].body), FakeSoap::canonical(FakeSoap::golden("consulta_cep_pedido.xml"))) << rq[0].body;
    }
    // The second field of the inline answer's second item is an empty text, present.
    FakeSoap peer;
    peer.route("/cep", kAction, {200, FakeSoap::golden("consulta_cep_inline.xml")});
    const CepStructArray r = GetIKorvidCep(false, qs(peer.url("/cep")))->ConsultaCep("h", "01001001", "i");
    // Presence is asked first because Qt holds a null and an empty QString equal: the text
    // comparison alone would not tell a missing field from an empty one.
    EXPECT_TRUE(r[1].isStored(u"bairro"));
    EXPECT_EQ(r[1].get(u"bairro").toString(), QString());
}

TEST(WsCep, ACepStructWithEmptyFieldsStillWritesSixElements) {
    const auto& intf = *module().interfaces.begin();
    const auto& op = *platform::net::soap::findOperation(intf, u"ConsultaCep");
    const QByteArray xml = platform::net::soap::writeResponse(module(), intf, op, platform::net::soap::Array{newCepStruct()});
    for (const QString& f : kFields) {
        SCOPED_TRACE(f.toStdString());
        // An empty field goes out as a self-closing element that still names its type; -1 would
        // mean it was left out.
        EXPECT_NE(xml.indexOf("<" + f.toUtf8() + " xsi:type=\"xsd:string\"/>"), -1) << xml.toStdString();
    }
    const auto back = platform::net::soap::readResponse(module(), intf, op, xml).array();
    ASSERT_EQ(back.size(), 1u);
    // Six empty texts, one for each name in kFields.
    EXPECT_EQ(fields(back[0].message()), QStringList(6, QString()));
}

TEST(WsCep, FaultsStatusesAndSlowPeersRaiseTheirErrors) {
    FakeSoap peer;
    // A fault sent with status 500 must come out as a SoapFault that carries the code, the text
    // and the status, rather than as a bare HTTP error.
    peer.route("/cep", kAction,
               {500, platform::net::soap::writeFault(platform::net::soap::Version::Soap11, "SOAP-ENV:Server", "Hash de autenticação inválido").toStdString()});
    peer.route("/lento", kAction, {200, FakeSoap::golden("consulta_cep_vazio.xml"), 1500});
    peer.route("/quebrado", kAction, {502, "<html>gateway</html>"});
    try {
        GetIKorvidCep(false, qs(peer.url("/cep")))->ConsultaCep("x", "01001000", "i");
        // FAIL returns from the test function and throws nothing, so the handlers below do not
        // catch it.
        FAIL() << "no fault";
    } catch (const SoapFault& f) {
        EXPECT_EQ(f.code, QStringLiteral("SOAP-ENV:Server"));
        EXPECT_EQ(f.text, QStringLiteral("Hash de autenticação inválido"));
        EXPECT_EQ(f.httpStatus, 500);
    }
    // The SoapFault handler stands first so that an error of that type is reported by its own
    // message. The page behind the 502 is no envelope, so a NetError with the status is expected.
    try {
        GetIKorvidCep(false, qs(peer.url("/quebrado")))->ConsultaCep("x", "01001000", "i");
        FAIL() << "a 502 passed";
    } catch (const SoapFault&) {
        FAIL() << "a 502 is no fault";
    } catch (const NetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O serviço em 127.0.0.1 respondeu com o código HTTP 502 à operação ConsultaCep"));
        EXPECT_EQ(e.httpStatus, 502);
    }
    // Set before the proxy is made and called. With a limit of 300 ms the call must end within
    // 1200 ms, short of the 1500 given to the slow route.
    Ajuste timeout("VELMO_SOAP_TIMEOUT_MS", "300");
    const auto t0 = std::chrono::steady_clock::now();
    try {
        GetIKorvidCep(false, qs(peer.url("/lento")))->ConsultaCep("x", "01001000", "i");
        FAIL() << "the slow peer was waited for";
    } catch (const NetError& e) {
        EXPECT_NE(e.message().indexOf(QStringLiteral("o servidor não respondeu no tempo limite")), -1) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1200));
    // Operations of the contract the library never calls go nowhere.
    auto cep = GetIKorvidCep(false, qs(peer.url("/cep")));
    // The peer has served earlier calls, so the count is taken here and compared after the refused
    // one instead of being expected at zero.
    const size_t before = peer.requests().size();
    EXPECT_THROW(cep->call("AS_GetProviderNames", {}), NetError);
    EXPECT_EQ(peer.requests().size(), before);
}

TEST(WsCep, AnUntrustedCertificateIsRefusedAndTheConfiguredCaPasses) {
    FakeSoap peer(FakeSoap::Mode::Https);
    peer.route("/cep", kAction, {200, FakeSoap::golden("consulta_cep_inline.xml")});
    try {
        GetIKorvidCep(false, qs(peer.url("/cep")))->ConsultaCep("x", "01001000", "i");
        FAIL() << "an untrusted certificate passed";
    } catch (const NetError& e) {
        EXPECT_NE(e.message().indexOf(QStringLiteral("certificado do servidor não confirmado")), -1) << e.what();
    }
    // The refusal comes before a request reaches the peer, so the parameters were not sent.
    EXPECT_TRUE(peer.requests().empty());
    // The same peer now passes with its CA file configured; 2 is the number of items in the inline
    // answer.
    Ajuste ca("VELMO_CA_FILE", FakeSoap::caFile());
    EXPECT_EQ(GetIKorvidCep(false, qs(peer.url("/cep")))->ConsultaCep("x", "01001000", "i").size(), 2u);
}

TEST(WsCep, TheDefaultAddressIsOnTheConfiguredHostAndUseWsdlReadsItFromTheDescription) {
    // Clears a value inherited from the environment, on which the message expected below would
    // otherwise depend.
    unsetenv("VELMO_SERVICO_CEP");
    try {
        GetIKorvidCep();
        FAIL() << "no host configured, yet an address";
    } catch (const NetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O endereço do serviço de consulta de CEP não está configurado (VELMO_SERVICO_CEP)"));
    }
    {
        Ajuste plain("VELMO_SERVICO_CEP", "http://cep.frigorifico.com.br");
        // The factory itself throws for a plain http host; no operation has to be called.
        EXPECT_THROW(GetIKorvidCep(), NetError);
    }
    FakeSoap peer(FakeSoap::Mode::Https);
    Ajuste ca("VELMO_CA_FILE", FakeSoap::caFile());
    // The added slash checks the joining: the url expected below has a single one between host and
    // path.
    Ajuste host("VELMO_SERVICO_CEP", peer.base() + "/");
    peer.route("/WS/ConsultaCepWS.dll/soap/IKorvidCep", kAction, {200, FakeSoap::golden("consulta_cep_inline.xml")});
    peer.route("/WS/ConsultaCepWS.dll/wsdl/IKorvidCep", "", {200, FakeSoap::golden("ikorvidcep.wsdl")});
    peer.route("/cep/pelo-wsdl", kAction, {200, FakeSoap::golden("consulta_cep_href.xml")});

    auto cep = GetIKorvidCep();
    EXPECT_EQ(cep->rio().url, qs(peer.url("/WS/ConsultaCepWS.dll/soap/IKorvidCep")));
    EXPECT_EQ(cep->ConsultaCep("x", "01001000", "i").size(), 2u);

    // Declared outside the block so that it outlives the proxy and its address can be read once
    // the proxy is gone.
    HttpRio rio;  // the caller's: the proxy never frees it
    {
        auto viaWsdl = GetIKorvidCep(true, {}, &rio);
        EXPECT_EQ(&viaWsdl->rio(), &rio);
        EXPECT_EQ(rio.wsdlLocation, qs(peer.url("/WS/ConsultaCepWS.dll/wsdl/IKorvidCep")));
        EXPECT_EQ(rio.service, QStringLiteral("IKorvidCepservice"));
        EXPECT_EQ(rio.port, QStringLiteral("IKorvidCepPort"));
        // Index 1 is the cep. 80010000 opens the href answer, which is routed at the described
        // address alone; the default address answers with 01001000 first.
        EXPECT_EQ(fields(viaWsdl->ConsultaCep("x", "80010000", "i")[0])[1], QStringLiteral("80010000"));
    }
    EXPECT_EQ(rio.address(), qs(peer.url("/cep/pelo-wsdl")));
    const auto rq = peer.requests();
    // One call to the default address, one GET of the description and one call to the address
    // found there.
    ASSERT_EQ(rq.size(), 3u);
    EXPECT_EQ(rq[1].method, "GET");
    EXPECT_EQ(rq[2].path, "/cep/pelo-wsdl");
}
