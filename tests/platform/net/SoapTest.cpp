#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "platform/net/SoapClient.h"
#include "platform/net/SoapTestTables.h"
#include "platform/rtl/Errors.h"

using namespace platform::net;
using namespace platform::net::soap;
using fakes::FakeSoap;

namespace {

const ClassDef& cls(const char* name) { return Registry::instance().cls(soapteste::registrado(), name); }

Message movimento(const char* data, Value historico, const char* valor) {
    Message m(cls("Movimento"));
    m.set(u"Data", XsDateTime::fromString(QString::fromUtf8(data))).set(u"Historico", historico).set(u"Valor", rtl::Decimal::fromString(QString::fromUtf8(valor)));
    return m;
}

// Every kind of member once; Banco and Responsavel stay unset.
Message conta() {
    Message titular(cls("Titular"));
    titular.set(u"Documentos", Array{"123.456.789-09", "MG-12.345.678"}).set(u"Idade", Value()).set(u"Nome", "José da Silva & Filhos <Ltda>");
    Message c(cls("Conta"));
    c.set(u"Abertura", XsDateTime::fromString(u"2024-03-05T10:20:30.1234567-03:00"))
        .set(u"Agencia", 1234)
        .set(u"Anexo", XmlText{"<nfe xmlns=\"urn:velmo:teste:nfe\"><chave>3524</chave></nfe>"})
        .set(u"Digito", 7)
        .set(u"Limite", 2500.75)
        .set(u"Numero", qint64(9007199254740993))
        .set(u"Sequencia", -12)
        .set(u"Foto", QByteArray("\x89PNG\r\n\x1a\n", 8))
        .set(u"Marcas", Array{"ouro", "prime"})
        .set(u"Movimentos", Array{movimento("2024-03-01T08:00:00Z", "Depósito", "1500.00"), movimento("2024-03-02T09:30:00.5+00:00", Value(), "-265.5")})
        .set(u"Observacao", QString())
        .set(u"Saldo", rtl::Decimal::fromString(u"-1234.50"))
        .set(u"Tipo", EnumValue{1})
        .set(u"Titular", titular);
    return c;
}

const Operation& op(const InterfaceDef& i, const char* name) { return *findOperation(i, QString::fromUtf8(name)); }

std::string str(const QByteArray& b) { return b.toStdString(); }

}  // namespace

TEST(SoapEnvelope, TheTestTableWritesTheGoldenEnvelopesAndReadsThemBack) {
    struct Case {
        const InterfaceDef& intf;
        const char* golden;
    } cases[] = {{soapteste::contas11(), "conta_11.xml"}, {soapteste::contas12(), "conta_12.xml"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.golden);
        const Operation& gravar = op(k.intf, "GravarConta");
        const QByteArray xml = writeRequest(soapteste::modulo, k.intf, gravar, {conta(), Array{"a", "b"}});
        EXPECT_EQ(FakeSoap::canonical(str(xml)), FakeSoap::canonical(FakeSoap::golden(k.golden))) << xml.toStdString();
        EXPECT_NE(xml.indexOf("Poupança"), -1);

        std::vector<Value> back = readRequest(soapteste::modulo, k.intf, gravar, xml);
        ASSERT_EQ(back.size(), 2u);
        const Message& c = back[0].message();
        EXPECT_FALSE(c.isStored(u"Banco"));  // unset members are absent
        EXPECT_EQ(c.get(u"Numero").toInt(), 9007199254740993);
        EXPECT_EQ(c.get(u"Anexo").toXml().xml, QStringLiteral("<nfe xmlns=\"urn:velmo:teste:nfe\"><chave>3524</chave></nfe>"));
        EXPECT_FALSE(c.isStored(u"Responsavel"));
        EXPECT_TRUE(c.isStored(u"Observacao"));  // an empty text is present
        EXPECT_EQ(c.get(u"Observacao").toString(), QString());
        EXPECT_TRUE(c.isStored(u"Ativa"));  // always written
        EXPECT_FALSE(c.get(u"Ativa").toBool());
        EXPECT_TRUE(c.get(u"Titular").message().isStored(u"Idade"));
        EXPECT_TRUE(c.get(u"Titular").message().get(u"Idade").isNil());
        EXPECT_EQ(c.get(u"Tipo").toEnum(), 1);
        EXPECT_EQ(c.get(u"Abertura").toDateTime().toString(), QStringLiteral("2024-03-05T10:20:30.1234567-03:00"));
        EXPECT_EQ(c.get(u"Saldo").toDecimal().toString(), QStringLiteral("-1234.50"));
        Message expected = conta();
        expected.set(u"Ativa", false);
        EXPECT_TRUE(c == expected);
        EXPECT_EQ(back[1].array(), (Array{"a", "b"}));

        // The same message as an answer reads back alike.
        const QByteArray answer = writeResponse(soapteste::modulo, k.intf, gravar, conta());
        EXPECT_TRUE(readResponse(soapteste::modulo, k.intf, gravar, answer).message() == expected);
    }
}

TEST(SoapEnvelope, TextsGoEscapedAndReadBackWhole) {
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {"nada a trocar", "nada a trocar"},
        {"&<>", "&amp;&lt;&gt;"},
        {"José & Filhos <Ltda> \"Poupança\"", "José &amp; Filhos &lt;Ltda&gt; \"Poupança\""},
        {"linha\r\nfim\t.", "linha&#13;\nfim\t."},
        {"<começo", "&lt;começo"},
        {"fim&", "fim&amp;"},
    };
    const InterfaceDef& intf = soapteste::contas11();
    const Operation& gravar = op(intf, "GravarConta");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const QByteArray xml = writeRequest(soapteste::modulo, intf, gravar, {conta(), Array{k.text}});
        EXPECT_NE(xml.indexOf(QByteArray(">") + k.written + "<"), -1) << xml.toStdString();
        const std::vector<Value> back = readRequest(soapteste::modulo, intf, gravar, xml);
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(back[1].array(), (Array{k.text}));
    }
}

TEST(SoapEnvelope, ValuesThatDoNotReadAreRefusedNamingTheElement) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"nil where not nillable", "<NS1:Agencia>1234</NS1:Agencia>", "<NS1:Agencia xsi:nil=\"true\"/>",
         "Resposta do serviço inválida: o elemento Conta.Agencia veio nulo e não admite valor nulo"},
        {"unknown enumeration name", ">Poupança<", ">Especial<",
         "Resposta do serviço inválida: 'Especial' não é um valor da enumeração TipoConta (elemento Conta.Tipo)"},
        {"decimal with a comma", ">-1234.50<", ">-1234,50<",
         "Resposta do serviço inválida: o elemento Conta.Saldo tem o valor '-1234,50', que não é um número decimal"},
        {"int out of range", ">1234<", ">99999999999<",
         "Resposta do serviço inválida: o elemento Conta.Agencia tem o valor '99999999999', que não é um número inteiro do tipo int"},
        {"date-time without seconds", ">2024-03-05T10:20:30.1234567-03:00<", ">2024-03-05T10:20-03:00<",
         "Resposta do serviço inválida: o elemento Conta.Abertura tem o valor '2024-03-05T10:20-03:00', que não é uma data e hora"},
        {"not XML", "</soap:Envelope>", "", "Resposta do serviço inválida: o conteúdo não é um XML válido"},
        // Found by fuzzing: the parser cut the text at the NUL of the reference.
        {"a NUL reference in a text", ">José da Silva", ">Jo&#0;sé da Silva",
         "Resposta do serviço inválida: o conteúdo traz o caractere nulo, que o XML não admite"},
        {"a NUL hexadecimal reference before an XML subtree", "<NS1:Anexo>", "<NS1:Anexo>&#x000;",
         "Resposta do serviço inválida: o conteúdo traz o caractere nulo, que o XML não admite"},
    };
    const Operation& gravar = op(soapteste::contas11(), "GravarConta");
    const QByteArray good = writeRequest(soapteste::modulo, soapteste::contas11(), gravar, {conta(), Array{}});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QByteArray bad = good;
        ASSERT_NE(bad.indexOf(k.from), -1) << good.toStdString();
        bad.replace(k.from, k.to);
        try {
            readRequest(soapteste::modulo, soapteste::contas11(), gravar, bad);
            FAIL() << "read";
        } catch (const NetError& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(k.message))) << e.what();
        }
    }
    // The parser's own account of bad XML is English: it stays out of the message.
    try {
        QByteArray bad = good;
        bad.replace("</soap:Envelope>", "");
        readRequest(soapteste::modulo, soapteste::contas11(), gravar, bad);
        FAIL() << "read";
    } catch (const RespostaIlegivel& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Resposta do serviço inválida: o conteúdo não é um XML válido (posição ")))
            << e.what();
        EXPECT_EQ(e.message().indexOf(e.detalhe.left(8)), -1) << e.what();
        EXPECT_FALSE(e.detalhe.isEmpty());
    }
    // Elements the table does not know are skipped.
    QByteArray extra = good;
    extra.replace("<NS1:Agencia>", "<NS1:Desconhecido><x>1</x></NS1:Desconhecido><NS1:Agencia>");
    EXPECT_EQ(readRequest(soapteste::modulo, soapteste::contas11(), gravar, extra)[0].message().get(u"Agencia").toInt(), 1234);
}

// Numbers read as the schema types write them: a sign, blanks around, leading zeros; any other
// text, or one past the type's range, is refused naming the element.
TEST(SoapEnvelope, NumbersReadAsTheirSchemaTypesWriteThem) {
    struct Case {
        const char* member;
        const char* from;
        const char* text;
        const char* read;  // null: refused
    } cases[] = {
        {"Agencia", ">1234<", "+7", "7"},
        {"Agencia", ">1234<", " \n 0042 ", "42"},
        {"Agencia", ">1234<", "-2147483648", "-2147483648"},
        {"Agencia", ">1234<", "2147483648", nullptr},
        {"Agencia", ">1234<", "+-7", nullptr},
        {"Agencia", ">1234<", "7 7", nullptr},
        {"Agencia", ">1234<", "7.0", nullptr},
        {"Agencia", ">1234<", "", nullptr},
        {"Numero", ">9007199254740993<", "-9223372036854775808", "-9223372036854775808"},
        {"Numero", ">9007199254740993<", "9223372036854775808", nullptr},
        {"Sequencia", ">-12<", "-32769", nullptr},
        {"Digito", ">7<", "255", "255"},
        {"Digito", ">7<", "-1", nullptr},
        {"Saldo", ">-1234.50<", "-0.0001", "-0.0001"},
        {"Saldo", ">-1234.50<", " 00012.50 ", "12.50"},
        {"Saldo", ">-1234.50<", "+.5", "0.5"},
        {"Saldo", ">-1234.50<", "-.25", "-0.25"},
        {"Saldo", ">-1234.50<", "1234567890123456789.25", "1234567890123456789.25"},
        {"Saldo", ">-1234.50<", "1e5", nullptr},
        {"Saldo", ">-1234.50<", "-", nullptr},
        {"Saldo", ">-1234.50<", "1.2.3", nullptr},
    };
    const Operation& gravar = op(soapteste::contas11(), "GravarConta");
    const QByteArray good = writeRequest(soapteste::modulo, soapteste::contas11(), gravar, {conta(), Array{}});
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.member) + " '" + k.text + "'");
        QByteArray xml = good;
        ASSERT_NE(xml.indexOf(k.from), -1);
        xml.replace(k.from, QByteArray(">") + k.text + '<');
        if (!k.read) {
            try {
                readRequest(soapteste::modulo, soapteste::contas11(), gravar, xml);
                FAIL() << "read";
            } catch (const NetError& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Resposta do serviço inválida: o elemento Conta.") + QString::fromUtf8(k.member)))
                    << e.what();
            }
            continue;
        }
        const Value v = readRequest(soapteste::modulo, soapteste::contas11(), gravar, xml)[0].message().get(QString::fromUtf8(k.member));
        EXPECT_EQ(std::strcmp(k.member, "Saldo") == 0 ? v.toDecimal().toString() : QString::number(v.toInt()), QString::fromUtf8(k.read));
    }
}

// A decimal goes as its own numeric text, scale kept: below one, negative, whole, zero.
TEST(SoapEnvelope, DecimalsAreWrittenWithTheirOwnScale) {
    const char* cases[] = {"0.05", "-0.005", "-0.0001", "0.000", "0", "12", "-7", "-1234.5600", "1234567890123456789.25"};
    const Operation& gravar = op(soapteste::contas11(), "GravarConta");
    for (const char* k : cases) {
        SCOPED_TRACE(k);
        Message c = conta();
        c.set(u"Saldo", rtl::Decimal::fromString(QString::fromUtf8(k)));
        const QByteArray xml = writeRequest(soapteste::modulo, soapteste::contas11(), gravar, {c, Array{}});
        EXPECT_NE(xml.indexOf(QByteArray("Saldo>") + k + "</"), -1) << xml.toStdString();
        EXPECT_EQ(readRequest(soapteste::modulo, soapteste::contas11(), gravar, xml)[0].message().get(u"Saldo").toDecimal().toString(),
                  QString::fromUtf8(k));
    }
}

// Only the schema instance's nil mark makes a member nil, whatever other attributes sit beside
// it: a mark of another namespace leaves the text as it came.
TEST(SoapEnvelope, OnlyTheSchemaInstancesNilMarkMakesAMemberNil) {
    struct Case {
        const char* attributes;
        bool nil;
    } cases[] = {
        {" xsi:nil=\"true\"", true},
        {" xsi:nil=\"1\"", true},
        {" xsi:nil=\"false\"", false},
        {" xmlns:outro=\"urn:velmo:teste:outro\" outro:nil=\"true\"", false},
        {" xmlns:outro=\"urn:velmo:teste:outro\" outro:nil=\"true\" xsi:nil=\"true\"", true},
        {" nil=\"true\"", false},
        {" xmlns:NS9=\"http://www.w3.org/2001/XMLSchema-instance\" NS9:nil=\"true\"", true},
    };
    const Operation& gravar = op(soapteste::contas11(), "GravarConta");
    const QByteArray good = writeRequest(soapteste::modulo, soapteste::contas11(), gravar, {conta(), Array{}});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.attributes);
        QByteArray xml = good;
        ASSERT_NE(xml.indexOf("<NS2:Nome>"), -1);
        xml.replace("<NS2:Nome>", QByteArray("<NS2:Nome") + k.attributes + '>');
        const Value nome = readRequest(soapteste::modulo, soapteste::contas11(), gravar, xml)[0].message().get(u"Titular").message().get(u"Nome");
        EXPECT_EQ(nome.isNil(), k.nil);
        if (!k.nil) EXPECT_EQ(nome.toString(), QStringLiteral("José da Silva & Filhos <Ltda>"));
    }
}

// A text the sender splits into pieces (character data sections, comments, references) reads
// as the one text it stands for, short or long.
TEST(SoapEnvelope, ATextInPiecesReadsWhole) {
    struct Case {
        const char* xml;
        const char* text;
    } cases[] = {
        {"José<![CDATA[ da Silva & ]]>Filhos &lt;Ltda&gt;", "José da Silva & Filhos <Ltda>"},
        {"José da <!-- nota -->Silva &amp; Filhos &lt;Ltda&gt;", "José da Silva & Filhos <Ltda>"},
        {"<![CDATA[José da Silva & Filhos <Ltda>]]>", "José da Silva & Filhos <Ltda>"},
        {"<!-- nota --><![CDATA[Jo]]>sé", "José"},
        {"Jo<?marca x?>sé", "José"},
        {"&#74;os&#xE9;", "José"},
    };
    const Operation& gravar = op(soapteste::contas11(), "GravarConta");
    const QByteArray good = writeRequest(soapteste::modulo, soapteste::contas11(), gravar, {conta(), Array{}});
    const QByteArray written = "<NS2:Nome>José da Silva &amp; Filhos &lt;Ltda&gt;</NS2:Nome>";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.xml);
        QByteArray xml = good;
        ASSERT_NE(xml.indexOf(written), -1);
        xml.replace(written, QByteArray("<NS2:Nome>") + k.xml + "</NS2:Nome>");
        const Message titular = readRequest(soapteste::modulo, soapteste::contas11(), gravar, xml)[0].message().get(u"Titular").message();
        EXPECT_EQ(titular.get(u"Nome").toString(), QString::fromUtf8(k.text));
        EXPECT_EQ(titular.get(u"Documentos").array().size(), 2u);
    }
}

// Arrays of a few items and of many read every item, in order, whole.
TEST(SoapEnvelope, ArraysShortAndLongReadEveryItemInOrder) {
    const InterfaceDef& intf = soapteste::contas11();
    const Operation& gravar = op(intf, "GravarConta");
    for (int count : {1, 64, 65, 300}) {
        SCOPED_TRACE(count);
        Array movimentos, marcas;
        for (int i = 0; i < count; ++i) {
            movimentos.push_back(movimento("2024-03-01T08:00:00Z", QStringLiteral("Lançamento de número %1 da conta").arg(i), "1.25"));
            marcas.push_back(QString::number(i));
        }
        Message c = conta();
        c.set(u"Movimentos", movimentos).set(u"Marcas", marcas).set(u"Ativa", false);
        const Value lida = readResponse(soapteste::modulo, intf, gravar, writeResponse(soapteste::modulo, intf, gravar, c));
        EXPECT_EQ(lida.message().get(u"Movimentos").array().size(), size_t(count));
        EXPECT_TRUE(lida.message() == c);
    }
}

// References that share values cannot make an answer grow beyond its size: forty levels of
// nodes, each naming the next one twice, are refused at once.
TEST(SoapEnvelope, ReferencesThatMultiplyValuesAreRefused) {
    QByteArray body;
    for (int k = 0; k < 40; ++k)
        body += QStringLiteral("<No id=\"n%1\"><Filhos><No href=\"#n%2\"/><No href=\"#n%2\"/></Filhos></No>").arg(k).arg(k + 1).toUtf8();
    body += "<No id=\"n40\"/>";
    const QByteArray xml = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><LerNoResponse xmlns=\"" +
                           QByteArray(soapteste::S) + "\"><LerNoResult href=\"#n0\"/></LerNoResponse>" + body + "</soap:Body></soap:Envelope>";
    const auto t0 = std::chrono::steady_clock::now();
    try {
        readResponse(soapteste::modulo, soapteste::contas11(), op(soapteste::contas11(), "LerNo"), xml);
        FAIL() << "read";
    } catch (const NetError& e) {
        EXPECT_STREQ(e.what(), "Resposta do serviço inválida: as referências entre elementos formam valores demais");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
}

TEST(SoapRegistry, OneXmlNameInTwoNamespacesIsTwoTypesAndFaultyTablesAreRefused) {
    const Module& m = soapteste::registrado();
    EXPECT_EQ(Registry::instance().findXml(m, soapteste::B, "Titular").cls, &cls("Titular"));
    EXPECT_EQ(Registry::instance().findXml(m, soapteste::A, "Titular").cls, &cls("Titular2"));
    EXPECT_EQ(Registry::instance().findXml(m, soapteste::A, "TipoConta").enumeration, &Registry::instance().enumeration(m, "TipoConta"));
    EXPECT_FALSE(Registry::instance().findXml(m, soapteste::B, "Conta"));

    static const Module unknownType{"ruim1", {{"X", "X", "urn:ruim", {{"y", Kind::Class, "Nenhuma"}}}}, {}, {}, {}};
    static const Module twice{"ruim2", {{"X", "X", "urn:ruim", {}}, {"Y", "X", "urn:ruim", {}}}, {}, {}, {}};
    static const Module noValues{"ruim3", {}, {}, {{"E", "E", "urn:ruim", {}}}, {}};
    static const Module aliasOfNothing{"ruim4", {{"X2", "X", "urn:ruim", {}}}, {}, {}, {}, {{"X", "Nenhuma"}}};
    static const Module aliasOfAType{"ruim5", {{"X2", "X", "urn:ruim", {}}, {"Y2", "Y", "urn:ruim", {}}}, {}, {}, {}, {{"Y2", "X2"}}};
    static const Module notAdded{"ruim6", {{"X2", "X", "urn:ruim:6", {}}}, {}, {}, {}};
    static const Module fromNotAdded{"ruim7", {}, {}, {}, {}, {{"X", "X2", &notAdded}}};
    static const Module fromNothing{"ruim8", {}, {}, {}, {}, {{"X", "Nenhuma", &m}}};
    for (const Module* bad : {&unknownType, &twice, &noValues, &aliasOfNothing, &aliasOfAType, &fromNotAdded, &fromNothing}) {
        SCOPED_TRACE(bad->name);
        EXPECT_THROW(Registry::instance().add(*bad), std::logic_error);
        EXPECT_FALSE(Registry::instance().contains(*bad));
    }
    // Two modules of one service declare the same XML name in the same namespace: each reads its own.
    static const Module um{"comum1", {{"X1", "X", "urn:comum", {}}}, {}, {}, {}};
    static const Module dois{"comum2", {{"X2", "X", "urn:comum", {{"y", Kind::Int}}}}, {}, {}, {}};
    Registry::instance().add(um);
    Registry::instance().add(dois);
    EXPECT_EQ(Registry::instance().findXml(um, "urn:comum", "X").cls, &Registry::instance().cls(um, "X1"));
    EXPECT_EQ(Registry::instance().findXml(dois, "urn:comum", "X").cls, &Registry::instance().cls(dois, "X2"));
    // A module naming another's type: the same type, still of the module that declared it.
    static const Module importer{"importa", {}, {}, {}, {}, {{"Dono", "Titular2", &m}}};
    Registry::instance().add(importer);
    EXPECT_EQ(Registry::instance().find(importer, "Dono").cls, &cls("Titular2"));
    EXPECT_EQ(&Registry::instance().moduleOf(cls("Titular2")), &m);
}

TEST(SoapValues, DateTimesKeepTheirOffsetAndSevenFractionDigits) {
    for (const char* text : {"2024-03-05T10:20:30.1234567-03:00", "2024-03-05T10:20:30Z", "2024-03-05T10:20:30", "0001-01-01T00:00:00.5+14:00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(XsDateTime::fromString(QString::fromUtf8(text)).toString(), QString::fromUtf8(text));
    }
    for (const char* text : {"2024-13-05T10:20:30", "2024-03-05T10:20:30.12345678", "2024-03-05 10:20:30", "2024-03-05T10:20:30+3:00"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(XsDateTime::fromString(QString::fromUtf8(text)), rtl::EConvertError);
    }
}

// The messages of an answer keep their texts and take room anew once the answer, its buffer and
// the rest of what was read from it are gone: copied, moved out of the page or grown afterwards,
// whichever character set the answer came in.
TEST(SoapValues, MessagesReadFromAnAnswerOutliveItsBufferAndTheirPage) {
    const InterfaceDef& intf = soapteste::contas11();
    const Operation& gravar = op(intf, "GravarConta");
    const QString nome = QStringLiteral("José da Silva & Filhos <Ltda>, um nome mais longo que um texto curto");
    Message enviada = conta();
    enviada.get(u"Titular").message().set(u"Nome", nome);
    const QByteArray utf8 = writeResponse(soapteste::modulo, intf, gravar, enviada);
    const QByteArray latin1 = QString::fromUtf8(utf8).replace(QStringLiteral("encoding=\"utf-8\""), QStringLiteral("encoding=\"ISO-8859-1\"")).toLatin1();
    ASSERT_NE(latin1.indexOf("ISO-8859-1"), -1);
    Message esperada = enviada;
    esperada.set(u"Ativa", false);
    Message crescidaEsperada = esperada;
    crescidaEsperada.set(u"Banco", "Banco do Brasil — agência centro").set(u"Responsavel", Message(cls("Titular2")).set(u"Codigo", 7));

    for (const QByteArray& answer : {utf8, latin1}) {
        SCOPED_TRACE(answer.left(60).toStdString());
        Message copia(cls("Conta")), crescida(cls("Conta"));
        Value titular;
        {
            QByteArray recebida = answer;
            recebida.detach();
            Value page = readResponse(soapteste::modulo, intf, gravar, std::move(recebida));
            copia = page.message();
            titular = std::move(page.message().get(u"Titular"));
            crescida = std::move(page.message());
        }
        EXPECT_TRUE(copia == esperada);
        EXPECT_EQ(titular.message().get(u"Nome").toString(), nome);
        EXPECT_TRUE(titular.message() == esperada.get(u"Titular").message());
        // Members set in between make the read message grow.
        crescida.set(u"Banco", "Banco do Brasil — agência centro").set(u"Responsavel", Message(cls("Titular2")).set(u"Codigo", 7));
        crescida.set(u"Titular", titular);
        EXPECT_TRUE(crescida == crescidaEsperada);
        EXPECT_EQ(writeResponse(soapteste::modulo, intf, gravar, crescida), writeResponse(soapteste::modulo, intf, gravar, crescidaEsperada));
    }
}

TEST(SoapEnvelope, AFaultRaisesSoapFaultWithCodeTextAndDetail) {
    struct Case {
        const InterfaceDef& intf;
        Version v;
        const char* code;
    } cases[] = {{soapteste::contas11(), Version::Soap11, "soap:Server"}, {soapteste::contas12(), Version::Soap12, "soap:Receiver"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        const QByteArray fault = writeFault(k.v, k.code, "Conta bloqueada", "<motivo>saldo</motivo>");
        try {
            readResponse(soapteste::modulo, k.intf, op(k.intf, "GravarConta"), fault);
            FAIL() << "no fault";
        } catch (const SoapFault& f) {
            EXPECT_EQ(f.code, QString::fromUtf8(k.code));
            EXPECT_EQ(f.text, QStringLiteral("Conta bloqueada"));
            EXPECT_EQ(f.detail, QStringLiteral("<motivo>saldo</motivo>"));
            EXPECT_EQ(f.message(), QStringLiteral("O serviço recusou a chamada: Conta bloqueada"));
        }
    }
}

// The log of an exchange hides the header's token and every password element, in the request
// and in the answer.
TEST(SoapLog, TheLogShowsNeitherThePasswordNorTheHeaderToken) {
    FakeSoap peer;
    peer.route("/contas", "urn:velmo:teste:servico/IContas/Autenticar",
               {200, str(writeResponse(soapteste::modulo, soapteste::contas11(), op(soapteste::contas11(), "Autenticar"), "sessao-77"))});
    HttpRio rio;
    rio.url = QString::fromStdString(peer.url("/contas"));
    rio.headers << "<Autenticacao xmlns=\"urn:velmo:teste:servico/\"><Token>tk-9f8e7d</Token></Autenticacao>";
    QByteArray seen;
    rio.beforeExecute = [&](const QString& operation, QByteArray& request) { seen = request; };
    const Value r = rio.call(soapteste::modulo, soapteste::contas11(), op(soapteste::contas11(), "Autenticar"), {"faturamento", "s3nh@-forte"});
    EXPECT_EQ(r.toString(), QStringLiteral("sessao-77"));
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_NE(peer.requests()[0].body.find("s3nh@-forte"), std::string::npos);  // the peer gets them
    EXPECT_NE(peer.requests()[0].body.find("tk-9f8e7d"), std::string::npos);
    EXPECT_EQ(str(seen), peer.requests()[0].body);
    const QString log = rio.log();
    EXPECT_EQ(log.indexOf("s3nh@-forte"), -1) << log.toStdString();
    EXPECT_EQ(log.indexOf("tk-9f8e7d"), -1) << log.toStdString();
    EXPECT_NE(log.indexOf("faturamento"), -1) << log.toStdString();
    EXPECT_NE(log.indexOf("sessao-77"), -1) << log.toStdString();
}

// A client of its own version: an interface declared in SOAP 1.1 goes in SOAP 1.2 on that client
// alone (envelope, content type with the action, no SOAPAction header) and its answers and
// faults are read as SOAP 1.2.
TEST(SoapVersion, AClientsVersionOverridesItsInterfaces) {
    const InterfaceDef& intf = soapteste::contas11();
    FakeSoap peer;
    const std::string acao = "urn:velmo:teste:servico/IContas/Autenticar";
    peer.script("/contas", acao,
                {{200, str(writeResponse(soapteste::modulo, soapteste::contas12(), op(soapteste::contas12(), "Autenticar"), "sessao-12")), 0,
                  "application/soap+xml; charset=utf-8"},
                 {500, str(writeFault(Version::Soap12, "soap:Receiver", "Conta bloqueada")), 0, "application/soap+xml; charset=utf-8"}});
    HttpRio rio;
    rio.url = QString::fromStdString(peer.url("/contas"));
    rio.version = Version::Soap12;
    EXPECT_EQ(rio.call(soapteste::modulo, intf, op(intf, "Autenticar"), {"faturamento", "s3nh@"}).toString(), QStringLiteral("sessao-12"));
    try {
        rio.call(soapteste::modulo, intf, op(intf, "Autenticar"), {"faturamento", "s3nh@"});
        ADD_FAILURE() << "the fault was not raised";
    } catch (const SoapFault& f) {
        EXPECT_EQ(f.text, QStringLiteral("Conta bloqueada"));
    }
    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(rq[0].contentType, "application/soap+xml; charset=utf-8; action=\"" + acao + "\"");
    EXPECT_NE(rq[0].body.find(envelopeNamespace(Version::Soap12)), std::string::npos);
    EXPECT_EQ(rq[0].body.find(envelopeNamespace(Version::Soap11)), std::string::npos);

    HttpRio declarado;
    declarado.url = QString::fromStdString(peer.url("/contas11"));
    peer.route("/contas11", acao, {200, str(writeResponse(soapteste::modulo, intf, op(intf, "Autenticar"), "sessao-11"))});
    EXPECT_EQ(declarado.call(soapteste::modulo, intf, op(intf, "Autenticar"), {"faturamento", "s3nh@"}).toString(), QStringLiteral("sessao-11"));
    EXPECT_EQ(peer.requests().back().contentType.rfind("text/xml", 0), 0u);
}

// An answer that is no XML: the clerk reads a Portuguese message, the parser's detail is in the
// exchange's log.
TEST(SoapLog, AnAnswerThatIsNoXmlKeepsTheParsersDetailInTheLog) {
    FakeSoap peer;
    peer.route("/contas", "urn:velmo:teste:servico/IContas/Autenticar", {200, "<soap:Envelope><quebrado></soap:Envelope>"});
    HttpRio rio;
    rio.url = QString::fromStdString(peer.url("/contas"));
    try {
        rio.call(soapteste::modulo, soapteste::contas11(), op(soapteste::contas11(), "Autenticar"), {"faturamento", "s3nh@-forte"});
        FAIL() << "read";
    } catch (const RespostaIlegivel& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Resposta do serviço inválida: o conteúdo não é um XML válido (posição "))) << e.what();
        EXPECT_EQ(e.message().indexOf(QStringLiteral("mismatch")), -1) << e.what();
        EXPECT_NE(rio.log().indexOf(e.detalhe), -1) << rio.log().toStdString();
    }
}

// Each service reads answers up to its own size: past it the call is refused before the answer
// is kept, naming the setting that raises it; an answer within it reads whole, and the log gives
// a long answer by its size instead of copying it.
TEST(SoapLimit, AnAnswerPastItsServicesSizeIsRefusedNamingTheSetting) {
    const InterfaceDef& intf = soapteste::contas11();
    EXPECT_EQ(maxAnswerSetting(intf), QStringLiteral("VELMO_SOAP_MAX_MB_ICONTAS"));
    EXPECT_EQ(maxAnswerBytes(intf), qsizetype(kDefaultMaxAnswerMb) * 1024 * 1024);
    const std::string nome(3 * 1024 * 1024 / 2, 'x');  // 1.5 MB
    FakeSoap peer;
    peer.route("/contas", "urn:velmo:teste:servico/IContas/Autenticar",
               {200, str(writeResponse(soapteste::modulo, intf, op(intf, "Autenticar"), QString::fromStdString(nome)))});
    HttpRio rio;
    rio.url = QString::fromStdString(peer.url("/contas"));
    {
        fixtures::Ajuste limite("VELMO_SOAP_MAX_MB_ICONTAS", "1");
        EXPECT_EQ(maxAnswerBytes(intf), qsizetype(1024 * 1024));
        try {
            rio.call(soapteste::modulo, intf, op(intf, "Autenticar"), {"faturamento", "s3nh@"});
            ADD_FAILURE() << "an answer past the limit was read";
        } catch (const SoapFault&) {
            ADD_FAILURE() << "refused as a fault";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Falha na comunicação com 127.0.0.1: a resposta do servidor passa de 1 MB "
                                                  "(limite da configuração VELMO_SOAP_MAX_MB_ICONTAS)"));
        }
    }
    const Value r = rio.call(soapteste::modulo, intf, op(intf, "Autenticar"), {"faturamento", "s3nh@"});
    EXPECT_EQ(r.toString().size(), qsizetype(nome.size()));
    const QString log = rio.log();
    EXPECT_NE(log.indexOf(QStringLiteral("Resposta HTTP 200: (resposta de ")), -1) << log.left(300).toStdString();
    EXPECT_EQ(log.indexOf(QStringLiteral("xxxxxxxxxx")), -1);
    EXPECT_EQ(log.indexOf(QStringLiteral("s3nh@")), -1);
}

TEST(SoapRegistry, AnAliasFindsItsClassAndAByteArrayGoesAsOneBase64Text) {
    static const Module m{"bytes",
                          {{"Arquivo2", "Arquivo", "urn:velmo:teste:arquivo", {{"Dados", Kind::Array, "Corpo"}, {"Nome", Kind::String, nullptr, Nillable}}}},
                          {{"Corpo", "Corpo", "urn:velmo:teste:mensagem", Kind::UnsignedByte}},
                          {},
                          {{"IArquivos", "urn:velmo:teste:servico/", "urn:velmo:teste:servico/IArquivos/%operationName%", Style::Document,
                            Version::Soap11,
                            {{"Enviar",
                              {{"corpo", Kind::Array, "Corpo", Optional, "urn:velmo:teste:mensagem"},
                               {"arquivo", Kind::Class, "Arquivo2", Nillable, "urn:velmo:teste:arquivo"}},
                              {"EnviarResult", Kind::Array, "Corpo", Nillable}}}}},
                          {{"Arquivo", "Arquivo2"}}};
    Registry::instance().add(m);
    EXPECT_EQ(Registry::instance().find(m, "Arquivo").cls, &Registry::instance().cls(m, "Arquivo2"));
    EXPECT_EQ(Registry::instance().findXml(m, "urn:velmo:teste:arquivo", "Arquivo").cls, &Registry::instance().cls(m, "Arquivo2"));
    const QByteArray bytes("\x00\xff<nfe/>&", 9);
    Message arquivo(Registry::instance().cls(m, "Arquivo"));
    arquivo.set(u"Dados", bytes).set(u"Nome", "nota.xml");
    const InterfaceDef& intf = *m.interfaces.begin();
    const QByteArray xml = writeRequest(m, intf, *intf.operations.begin(), {bytes, arquivo});
    EXPECT_NE(xml.indexOf("<corpo>" + bytes.toBase64() + "</corpo>"), -1) << str(xml);
    EXPECT_NE(xml.indexOf(":Dados>" + bytes.toBase64() + "</"), -1) << str(xml);
    const auto back = readRequest(m, intf, *intf.operations.begin(), xml);
    EXPECT_EQ(back[0].toBytes(), bytes);
    EXPECT_TRUE(back[1].message() == arquivo);
    const QByteArray answer = writeResponse(m, intf, *intf.operations.begin(), bytes);
    EXPECT_EQ(readResponse(m, intf, *intf.operations.begin(), answer).toBytes(), bytes);
    try {
        readResponse(m, intf, *intf.operations.begin(), QByteArray(answer).replace(bytes.toBase64(), "não é base64!"));
        FAIL() << "bad base64 passed";
    } catch (const NetError& e) {
        EXPECT_NE(e.message().indexOf(QStringLiteral("não é um conteúdo em base64")), -1) << e.what();
    }
}
