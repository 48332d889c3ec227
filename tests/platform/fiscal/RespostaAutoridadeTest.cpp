// The reading of the authority's answers on its own: the result taken out of its envelope as it
// was written, protocol entries, fields, and the refusals of texts that are no XML.
#include <gtest/gtest.h>

#include "platform/fiscal/Erros.h"
#include "platform/fiscal/RespostaAutoridade.h"

using namespace platform::fiscal;

namespace {

QByteArray Envelope(const QByteArray& corpo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:r=\"urn:ret\"><env:Header/><env:Body>" +
           corpo + "</env:Body></env:Envelope>";
}

QString Recusa(const QByteArray& texto) {
    try {
        autoridade::Resultado(texto);
    } catch (const ErroKit& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace

TEST(RespostaAutoridade, TheResultKeepsItsBytesAndTheNamespaceItHadInTheEnvelope) {
    const QByteArray ret = "<retConsReciNFe versao=\"4.00\">\r\n <cStat>104</cStat><protNFe versao='4.00'><infProt Id=\"ID1\">"
                           "<chNFe> 35261211222333000181550010000000011000000011 </chNFe><cStat>100</cStat>"
                           "<xMotivo>Autorizado &amp; &#233;</xMotivo><nProt>135260000000001</nProt></infProt></protNFe>"
                           "<protNFe versao=\"4.00\"><infProt><chNFe>35261211222333000181550010000000021000000021</chNFe>"
                           "<cStat><![CDATA[204]]></cStat><xMotivo/></infProt></protNFe></retConsReciNFe>";
    const QByteArray env = Envelope("<nfeResultMsg xmlns=\"urn:wsdl\">" + ret + "</nfeResultMsg>");
    // The default namespace of the result is declared on it.
    const QByteArray r = autoridade::Resultado(Envelope("<m:Msg xmlns:m=\"urn:m\"><r:ret a=\"1\"><x/></r:ret></m:Msg>"));
    EXPECT_EQ(r.toStdString(), "<r:ret xmlns:r=\"urn:ret\" a=\"1\"><x/></r:ret>");
    EXPECT_EQ(autoridade::Resultado(env).toStdString(), QByteArray(ret).insert(15, " xmlns=\"urn:wsdl\"").toStdString());

    const auto p = autoridade::Protocolos(ret, "protNFe");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].chave.toStdString(), "35261211222333000181550010000000011000000011");
    EXPECT_EQ(p[0].cStat.toStdString(), "100");
    EXPECT_EQ(p[0].xMotivo.toStdString(), "Autorizado & é");
    EXPECT_EQ(p[0].nProt.toStdString(), "135260000000001");
    EXPECT_TRUE(p[0].xml.startsWith("<protNFe versao='4.00'><infProt Id=\"ID1\">"));
    EXPECT_TRUE(p[0].xml.endsWith("</infProt></protNFe>"));
    EXPECT_EQ(p[1].cStat.toStdString(), "204");
    EXPECT_TRUE(p[1].nProt.isEmpty());
    EXPECT_EQ(autoridade::Campo(ret, "cStat").toStdString(), "104");
    EXPECT_EQ(autoridade::Campo(ret, "naoHa").toStdString(), "");
    EXPECT_EQ(autoridade::Elemento(ret, "infProt").left(20).toStdString(), "<infProt Id=\"ID1\"><c");
}

TEST(RespostaAutoridade, AFaultIsItsReason) {
    EXPECT_EQ(Recusa(Envelope("<env:Fault><env:Code><env:Value>env:Receiver</env:Value></env:Code><env:Reason>"
                              "<env:Text xml:lang=\"pt\">Servi&#231;o parado</env:Text></env:Reason></env:Fault>"))
                  .toStdString(),
              "A SEFAZ respondeu com uma falha SOAP: Serviço parado");
    EXPECT_EQ(Recusa(Envelope("<env:Fault><faultstring>Sem cadastro</faultstring></env:Fault>")).toStdString(),
              "A SEFAZ respondeu com uma falha SOAP: Sem cadastro");
}

TEST(RespostaAutoridade, TextsThatAreNoXmlAreRefusedNamingWhy) {
    struct Caso {
        const char* nome;
        QByteArray texto;
        const char* motivo;
    };
    const Caso casos[] = {
        {"referência ao código 0", Envelope("<m><r>A&#0;B</r></m>"), "a referência &#0; é a um caractere que o XML não admite (código 0)"},
        {"referência hexadecimal proibida", Envelope("<m><r a=\"&#x1F;\"/></m>"), "a referência &#x1F; é a um caractere que o XML não admite (código 31)"},
        {"referência a um substituto", Envelope("<m><r>&#xD800;</r></m>"), "(código 55296)"},
        {"caractere de controle cru", Envelope(QByteArray("<m><r>A\x01" "B</r></m>")), "o caractere de controle de código 1"},
        {"entidade não definida", Envelope("<m><r>&nbsp;</r></m>"), "a entidade &nbsp; não é definida"},
        {"DOCTYPE", "<!DOCTYPE x [<!ENTITY a \"b\">]>" + Envelope("<m><r/></m>"), "declarações (DOCTYPE, ENTITY) não são aceitas"},
        {"marca que não fecha", Envelope("<m><r></m></r>"), "</m> não fecha o elemento aberto"},
        {"documento cortado", Envelope("<m><r>").replace("</env:Body></env:Envelope>", ""), "o documento termina sem fechar"},
        {"vazio", "", "o documento não tem elemento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString m = Recusa(c.texto);
        EXPECT_TRUE(m.startsWith("A resposta da SEFAZ (envelope SOAP) não é um XML válido: ")) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.motivo))) << m.toStdString();
    }
    // The readers of a result refuse the same.
    EXPECT_THROW(autoridade::Campo("<r>A&#0;B</r>", "r"), ErroKit);
    EXPECT_THROW(autoridade::Protocolos("<r><protNFe>&#0;</protNFe></r>", "protNFe"), ErroKit);
    QByteArray muitos = "<r>";
    for (int i = 0; i < 1001; ++i) muitos += "<protNFe/>";
    EXPECT_THROW(autoridade::Protocolos(muitos + "</r>", "protNFe"), ErroKit);
    EXPECT_EQ(Recusa("<a/>").toStdString(), "A resposta da SEFAZ não é um envelope SOAP.");
    EXPECT_EQ(Recusa("<Envelope/>").toStdString(), "A resposta da SEFAZ não tem o corpo (Body) do envelope SOAP.");
    EXPECT_EQ(Recusa(Envelope("")).toStdString(), "A resposta da SEFAZ não traz o resultado do serviço.");
}
