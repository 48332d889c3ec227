// What the small services register beyond their calls: the postal-code types' own namespace.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/net/SoapXml.h"
#include "soap/WS_CEP/WS_CEP.h"

namespace ws_registros_teste {

namespace ps = platform::net::soap;

// The postal-code interface speaks RPC in its own namespace; its record and list types are those
// of "urn:ActionWebService", which an encoded answer names in its xsi:type marks.
TEST(WsRegistros, ThePostalCodeTypesLiveInTheActionWebServiceNamespace) {
    const ps::Module& m = soap::ws_cep::module();
    const ps::InterfaceDef& intf = *m.interfaces.begin();
    EXPECT_STREQ(intf.ns, "urn:U_Korvid-IKorvidCep");
    EXPECT_EQ(intf.style, ps::Style::Rpc);
    EXPECT_EQ(ps::soapAction(intf, *ps::findOperation(intf, u"ConsultaEndereco")), QStringLiteral("urn:U_Korvid-IKorvidCep#ConsultaEndereco"));
    EXPECT_STREQ(soap::ws_cep::CepStruct().ns, "urn:ActionWebService");
    EXPECT_STREQ(ps::Registry::instance().array(m, "CepStructArray").xmlName, "CepStructArray");
    EXPECT_STREQ(ps::Registry::instance().array(m, "CepStructArray").ns, "urn:ActionWebService");

    const QByteArray xml = ps::writeResponse(m, intf, *ps::findOperation(intf, u"ConsultaCep"), ps::Array{soap::ws_cep::newCepStruct()});
    const QRegularExpressionMatch prefixo =
        QRegularExpression(QStringLiteral("xmlns:(\\w+)=\"urn:ActionWebService\"")).match(QString::fromUtf8(xml));
    ASSERT_TRUE(prefixo.hasMatch()) << xml.toStdString();
    const QString p = prefixo.captured(1);
    EXPECT_TRUE(xml.contains(("xsi:type=\"" + p + ":CepStruct\"").toUtf8())) << xml.toStdString();
    EXPECT_TRUE(xml.contains(("SOAP-ENC:arrayType=\"" + p + ":CepStruct[1]\"").toUtf8())) << xml.toStdString();
}

}  // namespace ws_registros_teste
