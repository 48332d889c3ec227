// The answer read straight from its text and the answer read from its parsed tree: the first takes
// the usual answer, hands every other form to the second, and both read any answer alike.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "fixtures/FakeSoap.h"
#include "platform/net/SoapClient.h"
#include "platform/net/SoapTestTables.h"
#include "platform/net/SoapXml.h"

using namespace platform::net;
using namespace platform::net::soap;

namespace {

const ClassDef& classe(const char* name) { return Registry::instance().cls(soapteste::registrado(), name); }
const Operation& operacao(const InterfaceDef& i, const char* name) { return *findOperation(i, QString::fromUtf8(name)); }

Message extrato() {
    Message titular(classe("Titular"));
    titular.set(u"Documentos", Array{"123.456.789-09", "MG-12.345.678"}).set(u"Idade", Value()).set(u"Nome", "José da Silva");
    Message mov(classe("Movimento"));
    mov.set(u"Data", XsDateTime::fromString(u"2024-03-01T08:00:00Z")).set(u"Historico", "Depósito").set(u"Valor", rtl::Decimal::fromString(u"1500.00"));
    Message e(classe("Extrato"));
    e.set(u"Abertura", XsDateTime::fromString(u"2024-03-05T10:20:30.1234567-03:00"))
        .set(u"Agencia", 1234)
        .set(u"Digito", 7)
        .set(u"Foto", QByteArray("\x89PNG\r\n\x1a\n", 8))
        .set(u"Limite", 2500.75)
        .set(u"Marcas", Array{"ouro", "prime"})
        .set(u"Movimentos", Array{mov, mov})
        .set(u"Numero", qint64(9007199254740993))
        .set(u"Observacao", "Sem observação")
        .set(u"Saldo", rtl::Decimal::fromString(u"-1234.50"))
        .set(u"Sequencia", -12)
        .set(u"Tipo", EnumValue{1})
        .set(u"Titular", titular)
        .set(u"Valor", 42);
    return e;
}

// What a reader made of an answer: its value written back, or that it raised.
struct Read {
    bool raised = false;
    QByteArray written;
};

Read byTree(const InterfaceDef& intf, const Operation& o, const Module& m, const QByteArray& xml) {
    try {
        return {false, writeResponse(m, intf, o, detail::readResponseParsed(m, intf, o, xml))};
    } catch (const NetError&) {
        return {true, {}};
    }
}

}  // namespace

// Each form of an answer, changed from the one the writer makes: whether the streaming reader
// takes it, and that what it takes reads as the tree reads it (an answer the tree refuses, it
// never takes).
TEST(SoapStream, BothReadersReadEveryFormAlikeAndTheStreamTakesTheUsualOnes) {
    const InterfaceDef& intf = soapteste::contas11();
    const Operation& ler = operacao(intf, "LerExtrato");
    const QByteArray base = writeResponse(soapteste::modulo, intf, ler, extrato());
    const QByteArray nome = "<NS2:Nome>José da Silva</NS2:Nome>";
    const QByteArray observacao = "<NS1:Observacao>Sem observação</NS1:Observacao>";
    ASSERT_NE(base.indexOf(nome), -1) << base.toStdString();
    ASSERT_NE(base.indexOf(observacao), -1) << base.toStdString();
    struct Case {
        const char* what;
        QByteArray from, to;
        bool streamed;
    } cases[] = {
        {"as written", {}, {}, true},
        {"references and line ends in texts", nome,
         "<NS2:Nome>Jos&#xE9; &amp; Filhos &lt;Ltda&gt; &quot;&apos;&#128512;\r\nfim\rfim</NS2:Nome>", true},
        {"a short escaped text", nome, "<NS2:Nome>a&amp;b</NS2:Nome>", true},
        {"comments and sections between members", observacao, "<!-- x --><![CDATA[ y ]]>" + observacao + "<!---->", true},
        {"a member unknown, with content", observacao, "<Extra a='1'><b><c/>x</b><!-- <d> --></Extra>" + observacao, true},
        {"a member twice: the last counts", observacao, "<NS1:Observacao>primeira</NS1:Observacao>" + observacao, true},
        {"a nil member", observacao, "<Observacao xsi:nil=\"true\"/>", true},
        {"a nil mark of another namespace", observacao, "<Observacao xmlns:q=\"urn:outro\" q:nil=\"true\">x</Observacao>", true},
        {"the schema instance under another prefix", observacao,
         "<Observacao xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"1\">x</Observacao>", true},
        {"the schema instance declared on the empty element it marks", observacao,
         "<Observacao xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/>", true},
        {"a nil that is not allowed", "<NS1:Agencia>1234</NS1:Agencia>", "<NS1:Agencia xsi:nil=\"true\"/>", false},
        {"a value of the wrong form", "<NS1:Agencia>1234</NS1:Agencia>", "<NS1:Agencia>12a</NS1:Agencia>", false},
        {"a comment inside a text", nome, "<NS2:Nome>José<!-- x --> da Silva</NS2:Nome>", false},
        {"a section inside a text", nome, "<NS2:Nome>José<![CDATA[ da ]]>Silva</NS2:Nome>", false},
        {"an instruction inside a text", nome, "<NS2:Nome>José<?p x?> da Silva</NS2:Nome>", false},
        {"a reference the parser leaves as it stands", nome, "<NS2:Nome>José &nbsp; da Silva</NS2:Nome>", false},
        {"a reference to another element", observacao, "<Observacao href=\"#id1\"/>", false},
        {"an end tag that does not match", observacao, "<Observacao>x</Observacao2>", false},
        {"attributes with no space between", observacao, "<Observacao a=\"1\"b=\"2\">x</Observacao>", false},
        {"a character the XML cannot hold", nome, "<NS2:Nome>Jos&#0;</NS2:Nome>", false},
        {"a Latin-1 answer", "encoding=\"utf-8\"", "encoding=\"ISO-8859-1\"", false},
        {"a second body", "</soap:Envelope>", "<soap:Body/></soap:Envelope>", false},
        {"text after the envelope", "</soap:Envelope>", "</soap:Envelope>x", false},
        {"a comment after the envelope", "</soap:Envelope>", "</soap:Envelope>\n<!-- fim -->\n", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QByteArray xml = base;
        if (!k.from.isEmpty()) {
            ASSERT_NE(xml.indexOf(k.from), -1);
            xml.replace(xml.indexOf(k.from), k.from.size(), k.to);
        }
        if (QByteArray(k.what) == "a Latin-1 answer") xml = QString::fromUtf8(xml).toLatin1();
        const std::optional<Value> s = detail::readResponseStreamed(soapteste::modulo, intf, ler, xml);
        const Read t = byTree(intf, ler, soapteste::modulo, xml);
        EXPECT_EQ(s.has_value(), k.streamed);
        if (s) {
            ASSERT_FALSE(t.raised) << "taken by the stream, refused by the tree";
            EXPECT_EQ(writeResponse(soapteste::modulo, intf, ler, *s), t.written);
        }
        // Through the entry every caller uses, as given and as handed over.
        try {
            const Value v = readResponse(soapteste::modulo, intf, ler, xml);
            ASSERT_FALSE(t.raised);
            EXPECT_EQ(writeResponse(soapteste::modulo, intf, ler, v), t.written);
            QByteArray handed = xml;
            handed.detach();
            EXPECT_EQ(writeResponse(soapteste::modulo, intf, ler, readResponse(soapteste::modulo, intf, ler, std::move(handed))), t.written);
        } catch (const NetError&) {
            EXPECT_TRUE(t.raised);
        }
    }
    // The texts themselves, for the forms that change them.
    QByteArray xml = base;
    xml.replace(nome, "<NS2:Nome>Jos&#xE9; &amp; Filhos &lt;Ltda&gt;\r\nfim</NS2:Nome>");
    EXPECT_EQ(readResponse(soapteste::modulo, intf, ler, xml).message().get(u"Titular").message().get(u"Nome").toString(),
              QStringLiteral("José & Filhos <Ltda>\nfim"));
}

// A long text to decode is decoded in the answer only when the answer is the reader's alone and
// read whole: the caller's buffer stays as it came, and an answer the tree must read after all
// reaches it unchanged.
TEST(SoapStream, LongTextsAreDecodedInTheReadersOwnBufferOnly) {
    const InterfaceDef& intf = soapteste::contas11();
    const Operation& ler = operacao(intf, "LerExtrato");
    Message e = extrato();
    QString documento;
    for (int i = 0; i < 200; ++i) documento += QStringLiteral("<nota n=\"%1\">Preço & frete</nota>\r\n").arg(i);
    e.set(u"Observacao", documento);
    const QByteArray escrita = writeResponse(soapteste::modulo, intf, ler, e);
    // The writer escapes the line ends, so the text reads back as it went.
    const QString esperado = documento;
    ASSERT_EQ(detail::readResponseParsed(soapteste::modulo, intf, ler, escrita).message().get(u"Observacao").toString(), esperado);

    // Given: read, the caller's bytes untouched, the text outliving both buffers.
    Value lida;
    {
        const QByteArray dada = escrita;
        lida = readResponse(soapteste::modulo, intf, ler, dada);
        EXPECT_EQ(dada, escrita);
    }
    EXPECT_EQ(lida.message().get(u"Observacao").toString(), esperado);

    // Handed over: decoded in place, the same text.
    QByteArray entregue = escrita;
    entregue.detach();
    EXPECT_EQ(readResponse(soapteste::modulo, intf, ler, std::move(entregue)).message().get(u"Observacao").toString(), esperado);

    // Handed over, with a form after the long text that only the tree reads: the tree reads the
    // answer as it came.
    QByteArray tardia = escrita;
    const QByteArray seq = "<NS1:Sequencia>-12</NS1:Sequencia>";
    ASSERT_NE(tardia.indexOf(seq), -1);
    tardia.replace(seq, "<NS1:Sequencia>-1<!-- x -->2</NS1:Sequencia>");
    ASSERT_FALSE(detail::readResponseStreamed(soapteste::modulo, intf, ler, tardia));
    tardia.detach();
    const Value pelaArvore = readResponse(soapteste::modulo, intf, ler, std::move(tardia));
    EXPECT_EQ(pelaArvore.message().get(u"Observacao").toString(), esperado);
    EXPECT_EQ(pelaArvore.message().get(u"Sequencia").toInt(), -12);

    // An answer over memory it does not own, with no NUL after it: read from a copy.
    QByteArray memoria = escrita + "<<<<";
    const QByteArray sobre = QByteArray::fromRawData(memoria.constData(), escrita.size());
    const Value deFora = readResponse(soapteste::modulo, intf, ler, sobre);
    std::memset(memoria.data(), 'x', size_t(memoria.size()));
    EXPECT_EQ(deFora.message().get(u"Observacao").toString(), esperado);
    EXPECT_EQ(deFora.message().get(u"Titular").message().get(u"Nome").toString(), QStringLiteral("José da Silva"));
}

// Through a call: a small answer is kept for the exchange log, so its long texts are decoded in a
// copy; the log shows the answer as it came.
TEST(SoapStream, TheExchangeLogKeepsTheAnswerAsItCame) {
    const InterfaceDef& intf = soapteste::contas11();
    const Operation& ler = operacao(intf, "LerExtrato");
    Message e = extrato();
    e.set(u"Observacao", "<nota>Preço & frete</nota> da carga 77");
    fakes::FakeSoap peer;
    peer.route("/contas", "urn:velmo:teste:servico/IContas/LerExtrato", {200, writeResponse(soapteste::modulo, intf, ler, e).toStdString()});
    HttpRio rio;
    rio.url = QString::fromStdString(peer.url("/contas"));
    const Value lida = rio.call(soapteste::modulo, intf, ler, {});
    EXPECT_EQ(lida.message().get(u"Observacao").toString(), QStringLiteral("<nota>Preço & frete</nota> da carga 77"));
    const QString log = rio.log();
    EXPECT_NE(log.indexOf(QStringLiteral("&lt;nota&gt;Preço &amp; frete&lt;/nota&gt; da carga 77")), -1) << log.toStdString();
}

