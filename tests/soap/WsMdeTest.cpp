// The supplier-document status client: the RPC/encoded envelope of ConsultaNotasDestinadas and
// the notes of an answer, and its factory's addresses.
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "soap/WS_MDE/WS_MDE.h"

namespace ws_mde_teste {
using namespace soap::ws_mde;
using fakes::FakeSoap;
using fixtures::Ajuste;
using platform::net::NetError;

namespace {

// Serves twice: it is the key under which the fake peer's answer is routed, and the value the
// recorded request's action is compared with.
constexpr const char* kAction = "urn:U_Korvid-IKorvid#ConsultaNotasDestinadas";

// An RPC/encoded answer whose array holds no notes itself. Its two items are href references to
// elements that follow the array as its siblings, with ids 1 and 2, so the reader has to resolve
// #1 and #2 before a note has members. The first note has an empty dtcancelamento and the second a
// filled one; each carries the same 14 fields.
const char kResposta[] = R"(<?xml version="1.0"?>
<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" xmlns:xsd="http://www.w3.org/2001/XMLSchema"
 xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/">
<SOAP-ENV:Body SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">
<NS1:ConsultaNotasDestinadasResponse xmlns:NS1="urn:U_Korvid-IKorvid" xmlns:NS2="urn:U_Korvid">
<return xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="NS2:NFeStruct[2]">
<item href="#1"/><item href="#2"/>
</return>
<NS2:NFeStruct id="1" xsi:type="NS2:NFeStruct"><chave xsi:type="xsd:string">41261212345678000195550010000012341000012345</chave>
<situacao xsi:type="xsd:string">A</situacao><serie xsi:type="xsd:string">1</serie><dtautorizacao xsi:type="xsd:string">17/12/2026 10:02:11</dtautorizacao>
<dtemissao xsi:type="xsd:string">17/12/2026</dtemissao><dtcancelamento xsi:type="xsd:string"></dtcancelamento>
<docdestinatario xsi:type="xsd:string">12345678000195</docdestinatario><nomedestinatario xsi:type="xsd:string">Frigorífico Vale do Iguaçu Ltda</nomedestinatario>
<cnpj xsi:type="xsd:string">98765432000110</cnpj><nnf xsi:type="xsd:int">1234</nnf><codnf xsi:type="xsd:int">12345</codnf>
<xmldestinatario xsi:type="xsd:string"></xmldestinatario><eventos xsi:type="xsd:int">2</eventos><email xsi:type="xsd:string">nfe@fornecedor.com.br</email></NS2:NFeStruct>
<NS2:NFeStruct id="2" xsi:type="NS2:NFeStruct"><chave xsi:type="xsd:string">41261298765432000110550010000055551000055556</chave>
<situacao xsi:type="xsd:string">C</situacao><serie xsi:type="xsd:string">1</serie><dtautorizacao xsi:type="xsd:string">16/12/2026 08:00:00</dtautorizacao>
<dtemissao xsi:type="xsd:string">16/12/2026</dtemissao><dtcancelamento xsi:type="xsd:string">16/12/2026 09:30:00</dtcancelamento>
<docdestinatario xsi:type="xsd:string">12345678000195</docdestinatario><nomedestinatario xsi:type="xsd:string">Frigorífico Vale do Iguaçu Ltda</nomedestinatario>
<cnpj xsi:type="xsd:string">98765432000110</cnpj><nnf xsi:type="xsd:int">5555</nnf><codnf xsi:type="xsd:int">55555</codnf>
<xmldestinatario xsi:type="xsd:string"></xmldestinatario><eventos xsi:type="xsd:int">0</eventos><email xsi:type="xsd:string"></email></NS2:NFeStruct>
</NS1:ConsultaNotasDestinadasResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>)";

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// One call is checked from both ends: first the decoded notes, then the envelope the peer
// recorded. The peer must have its route before the call, and its requests are read only after it.
TEST(WsMde, ConsultaNotasDestinadasWritesTheRpcEnvelopeAndReadsTheNotes) {
    FakeSoap peer;
    peer.route("/mde", kAction, {200, kResposta});
    const NFeStructArray r = GetIKorvid(false, qs(peer.url("/mde")))
                                 ->ConsultaNotasDestinadas("GRUPO1", "12345678000195", "01/12/2026", "17/12/2026", 50, "situacao = 'A'");
    // An ASSERT, not an EXPECT, because r[0] and r[1] are indexed straight after and a shorter
    // array would be read out of bounds.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].get(u"chave").toString(), QStringLiteral("41261212345678000195550010000012341000012345"));
    EXPECT_EQ(r[0].get(u"nomedestinatario").toString(), QStringLiteral("Frigorífico Vale do Iguaçu Ltda"));
    EXPECT_EQ(r[0].get(u"nnf").toInt(), 1234);
    EXPECT_EQ(r[0].get(u"eventos").toInt(), 2);
    // Values from the second note show that the references were followed in order: #2 gives
    // situacao C and codnf 55555, where #1 would give A and 12345.
    EXPECT_EQ(r[1].get(u"situacao").toString(), QStringLiteral("C"));
    EXPECT_EQ(r[1].get(u"dtcancelamento").toString(), QStringLiteral("16/12/2026 09:30:00"));
    EXPECT_EQ(r[1].get(u"codnf").toInt(), 55555);

    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(rq[0].action, kAction);
    // The operation in the interface's namespace, encoded; the parameters unqualified, typed, in order.
    QXmlStreamReader x(QByteArray::fromStdString(rq[0].body));
    // Collects one name=type=text entry for each parameter in document order, such as
    // limit=xsd:int=50.
    QStringList vistos;
    bool corpoCodificado = false;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        // The attribute is looked up by namespace and local name, so the prefix the writer chooses
        // for the envelope does not matter.
        if (x.name() == QLatin1String("Body"))
            corpoCodificado = x.attributes().value(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("encodingStyle")) ==
                              QLatin1String("http://schemas.xmlsoap.org/soap/encoding/");
        if (x.name() == QLatin1String("ConsultaNotasDestinadas")) EXPECT_EQ(x.namespaceUri(), QLatin1String("urn:U_Korvid-IKorvid"));
        // An empty namespace picks out the parameters, since the envelope, its body and the
        // operation are qualified. A parameter written with a namespace would be missing from the
        // list and fail the comparison below.
        if (x.namespaceUri().isEmpty()) {
            const QString nome = x.name().toString();
            const QString tipo = x.attributes().value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("type")).toString();
            // The name and type are copied before this line because readElementText moves the
            // reader on to the end tag, after which the start tag's attributes are gone.
            vistos << nome + u'=' + tipo + u'=' + x.readElementText();
        }
    }
    EXPECT_TRUE(corpoCodificado);
    // Comparing one joined string checks names, types, values, order and number of parameters
    // together; an extra, lost or swapped parameter changes it.
    EXPECT_EQ(vistos.join(u'|').toStdString(),
              "grupo=xsd:string=GRUPO1|cnpj=xsd:string=12345678000195|datainicial=xsd:string=01/12/2026|datafinal=xsd:string=17/12/2026|"
              "limit=xsd:int=50|customwhere=xsd:string=situacao = 'A'");
}

TEST(WsMde, TheDefaultAddressIsOnTheConfiguredHost) {
    {
        // Given a name without a value, the setting counts as not configured and the factory
        // throws. The inner block ends it before the same name is set to a host below.
        Ajuste semHost("VELMO_SERVICO_MDE");
        EXPECT_THROW(GetIKorvid(), NetError);
    }
    Ajuste host("VELMO_SERVICO_MDE", "https://xml.exemplo.com.br");
    EXPECT_EQ(GetIKorvid()->rio().url, QStringLiteral("https://xml.exemplo.com.br/XmlDbWS.dll/soap/IKorvid"));
    // With true the address goes into wsdlLocation, with /wsdl/ in place of /soap/ in the path,
    // and the service and port names are filled in as well.
    auto w = GetIKorvid(true);
    EXPECT_EQ(w->rio().wsdlLocation, QStringLiteral("https://xml.exemplo.com.br/XmlDbWS.dll/wsdl/IKorvid"));
    EXPECT_EQ(w->rio().service, QStringLiteral("IKorvidservice"));
    EXPECT_EQ(w->rio().port, QStringLiteral("IKorvidPort"));
    // The same 14 as the fields of each note in the canned answer, so a member added to the struct
    // shows up here.
    EXPECT_EQ(NFeStruct().members.size(), 14u);
}

}  // namespace ws_mde_teste
