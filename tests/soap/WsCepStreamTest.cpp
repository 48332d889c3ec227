// The postal-code service's answers as the streaming reader and the tree read them.
#include <gtest/gtest.h>

#include "platform/net/SoapXml.h"
#include "soap/WS_CEP/WS_CEP.h"

using namespace platform::net::soap;

// The postal-code service's encoded answer streams; its multi-reference form, and a result under
// another name, go to the tree; all read the same addresses.
TEST(SoapStream, EncodedAnswersStreamAndTheirReferencesGoToTheTree) {
    const Module& m = ::soap::ws_cep::module();
    const InterfaceDef& intf = *m.interfaces.begin();
    const Operation& consulta = *findOperation(intf, u"ConsultaCep");
    Array itens;
    // The three items differ in their cep alone, 1001000 to 1001002. Their number is what the size
    // check on the renamed answer counts later.
    for (int i = 0; i < 3; ++i) {
        Message c = ::soap::ws_cep::newCepStruct();
        c.set(u"cep", QString::number(1001000 + i)).set(u"endereco", "Praça da Sé, lado par").set(u"uf", "SP");
        itens.push_back(c);
    }
    const QByteArray inline_ = writeResponse(m, intf, consulta, itens);
    ASSERT_TRUE(detail::readResponseStreamed(m, intf, consulta, inline_));
    // Reading and writing again must give the same bytes, so one comparison covers each item and
    // field.
    EXPECT_EQ(writeResponse(m, intf, consulta, readResponse(m, intf, consulta, inline_)), inline_);

    QByteArray outroNome = inline_;
    outroNome.replace("<return", "<resultado").replace("</return>", "</resultado>");
    // Guards the replacement itself: had no tag matched, the refusal below would be asked of the
    // unchanged answer.
    ASSERT_NE(outroNome, inline_);
    // A false result is no error for the caller: readResponse still returns the three items from
    // the same bytes.
    EXPECT_FALSE(detail::readResponseStreamed(m, intf, consulta, outroNome));
    EXPECT_EQ(readResponse(m, intf, consulta, outroNome).array().size(), 3u);

    // Two references to follow: return points to the array with id 1, whose one item points to the
    // struct with id 2, where the cep stands.
    const QByteArray href = R"(<?xml version="1.0"?>
<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/">
<SOAP-ENV:Body><NS1:ConsultaCepResponse xmlns:NS1="urn:U_Korvid-IKorvidCep"><return href="#1"/></NS1:ConsultaCepResponse>
<SOAP-ENC:Array id="1" SOAP-ENC:arrayType="NS2:CepStruct[1]"><item href="#2"/></SOAP-ENC:Array>
<NS2:CepStruct id="2" xmlns:NS2="urn:ActionWebService"><cep>01001000</cep><uf>SP</uf></NS2:CepStruct>
</SOAP-ENV:Body></SOAP-ENV:Envelope>)";
    EXPECT_FALSE(detail::readResponseStreamed(m, intf, consulta, href));
    const Value v = readResponse(m, intf, consulta, href);
    ASSERT_EQ(v.array().size(), 1u);
    EXPECT_EQ(v.array()[0].message().get(u"cep").toString(), QStringLiteral("01001000"));
}
