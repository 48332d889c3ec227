#include <gtest/gtest.h>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeAverbacao.h"
#include "fixtures/FakeSoap.h"
#include "platform/net/SoapXml.h"
#include "soap/U_AverbacaoSeguroATM/U_AverbacaoSeguroATM.h"

namespace atm = soap::averbacao;
using fakes::FakeSoap;
using fixtures::Ajuste;
using platform::net::NetError;

namespace {

QString qsAtm(const std::string& s) { return QString::fromStdString(s); }

const QString kXmlAtm = QStringLiteral("<cteProc><xMunIni>São Paulo</xMunIni><xObs>Frete € 10</xObs></cteProc>");

}  // namespace

TEST(WsAverbacao, TheInterfaceDeclaresTheServicesSevenOperationsInOrderAllOfTextsOnlyAverbaCTe20Called) {
    const auto& intf = atm::interfaceDef();
    EXPECT_STREQ(intf.ns, "urn:ATMWebSvr");
    EXPECT_STREQ(intf.encoding, "ISO-8859-1");
    EXPECT_EQ(intf.style, platform::net::soap::Style::Rpc);
    struct Esperado {
        const char* nome;
        size_t parametros;
        bool chamada;
    } esperados[] = {{"averbaCTe", 4, false}, {"averbaCTe20", 4, true}, {"averbaNFe", 4, false}, {"averbaNFe20", 4, false},
                     {"averbaATM", 49, false}, {"listaErros", 3, false}, {"AddBackMail", 10, false}};
    ASSERT_EQ(intf.operations.size(), std::size(esperados));
    auto op = intf.operations.begin();
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.nome);
        EXPECT_STREQ(op->name, e.nome);
        EXPECT_EQ(op->params.size(), e.parametros);
        EXPECT_EQ(op->refused, !e.chamada);
        for (const auto& p : op->params) EXPECT_EQ(p.kind, platform::net::soap::Kind::String) << p.name;
        EXPECT_EQ(op->result.kind, platform::net::soap::Kind::String);
        EXPECT_EQ(platform::net::soap::soapAction(intf, *op), QStringLiteral("urn:ATMWebSvr#") + QString::fromUtf8(e.nome));
        ++op;
    }
    const auto& atm = *platform::net::soap::findOperation(intf, u"averbaATM");
    EXPECT_STREQ((atm.params.begin() + 3)->name, "Serie");
    EXPECT_STREQ((atm.params.begin() + 48)->name, "TipoDeViagem");
}

TEST(WsAverbacao, AverbaCTe20SendsItsGoldenLatin1EnvelopeReadsTheAnswerAndMasksTheAccount) {
    FakeSoap peer;
    fakes::rotaAverbacao(peer, {"<Resposta><AVERBADO><PROTOCOLO><PROTOCOLONUMERO>Averbação 77</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Resposta>"});
    auto atm = atm::GetATMWebSvrPortType(false, qsAtm(peer.url(fakes::kCaminhoAverbacao)));
    const QString r = atm->averbaCTe20("usuario.atm", "s3nh@ATM", "12345678", kXmlAtm);
    EXPECT_EQ(r, QStringLiteral("<Resposta><AVERBADO><PROTOCOLO><PROTOCOLONUMERO>Averbação 77</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Resposta>"));
    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(rq[0].action, fakes::kAcaoAverbaCTe20);
    EXPECT_EQ(rq[0].contentType, "text/xml; charset=ISO-8859-1");
    EXPECT_EQ(rq[0].body.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << rq[0].body;
    // "ã" as its one Latin-1 byte; "€", which Latin-1 lacks, as a character reference.
    EXPECT_NE(rq[0].body.find("S\xE3o Paulo"), std::string::npos);
    EXPECT_NE(rq[0].body.find("&#8364;"), std::string::npos);
    EXPECT_EQ(FakeSoap::canonical(rq[0].body), FakeSoap::canonical(FakeSoap::golden("averba_cte20_pedido.xml"))) << rq[0].body;
    const QString log = atm->rio().log();
    EXPECT_FALSE(log.contains(QStringLiteral("usuario.atm"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("s3nh@ATM"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("12345678")));
    // The other operations go nowhere.
    EXPECT_THROW(atm->call("listaErros", {QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("c")}), NetError);
    EXPECT_EQ(peer.requests().size(), 1u);
}

TEST(WsAverbacao, TheDefaultAddressIsOnTheConfiguredHostWhichHasNoBuiltInValue) {
    {
        Ajuste semHost("VELMO_SERVICO_AVERBACAO");
        try {
            atm::GetATMWebSvrPortType();
            FAIL() << "no host configured, yet an address";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O endereço do serviço de averbação de seguro não está configurado (VELMO_SERVICO_AVERBACAO)"));
        }
    }
    {
        Ajuste http("VELMO_SERVICO_AVERBACAO", "http://averbacao.seguradora.com.br");
        EXPECT_THROW(atm::GetATMWebSvrPortType(), NetError);
    }
    FakeSoap peer(FakeSoap::Mode::Https);
    Ajuste ca("VELMO_CA_FILE", FakeSoap::caFile());
    Ajuste host("VELMO_SERVICO_AVERBACAO", peer.base() + "/");
    fakes::rotaAverbacao(peer, {"<R><TESTE/></R>"});
    auto atm = atm::GetATMWebSvrPortType();
    EXPECT_EQ(atm->rio().url, qsAtm(peer.url("/index.soap")));
    EXPECT_EQ(atm->averbaCTe20("u", "s", "c", ""), QStringLiteral("<R><TESTE/></R>"));
    atm::HttpRio rio;
    auto viaWsdl = atm::GetATMWebSvrPortType(true, {}, &rio);
    EXPECT_EQ(&viaWsdl->rio(), &rio);
    EXPECT_EQ(rio.wsdlLocation, qsAtm(peer.url("/index.soap?wsdl/averbaCTeRequest")));
    EXPECT_EQ(rio.service, QStringLiteral("ATMWebSvr"));
    EXPECT_EQ(rio.port, QStringLiteral("ATMWebSvrPort"));
}
