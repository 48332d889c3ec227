/*
 * Writes the records and requests of three service contracts and compares the XML with golden
 * documents or literal texts. Two builders fill the traceability entries and boxes with fixed
 * data, while the other tests go through tables of cases. Both sides of a golden comparison pass
 * through FakeSoap::canonical, and a failure prints the XML as written. No peer is started: the
 * one call attempted must be refused before it connects.
 */
#include <gtest/gtest.h>

#include "fixtures/FakeSoap.h"
#include "platform/net/SoapClient.h"
#include "soap/InvoiceCareServices1/InvoiceCareServices1.h"
#include "soap/WSIntegracaoSafeTrace/WSIntegracaoSafeTrace.h"
#include "soap/WS_PamCard/WS_PamCard.h"

namespace st = soap::safetrace;
namespace pc = soap::pamcard;
namespace ic = soap::invoicecare;
using namespace platform::net::soap;
using platform::net::NetError;
using fakes::FakeSoap;

namespace {

// The values are those of the golden traceability file, so a change here needs the same change
// there. Order number and idBanda are parameters because each order holds two entries that differ
// in the latter.
st::entrada entradaDeTeste(const char* pedido, const char* banda) {
    st::entrada e;
    e.codigoArquivo = 31;
    e.numeroPedido = QString::fromUtf8(pedido);
    e.dataAbate = QStringLiteral("15/12/2026");
    e.loteAbate = QStringLiteral("A1512");
    e.sequencialAbateLote = QStringLiteral("0042");
    e.sexo = QStringLiteral("M");
    e.idBanda = QString::fromUtf8(banda);
    e.qtdeDentes = 4;
    e.acabamento = QStringLiteral("2");
    e.pesoCarcacaQuente = QStringLiteral("142,350");
    e.dataDesossa = QStringLiteral("16/12/2026");
    e.loteDesossa = QStringLiteral("D1612");
    e.nomeQuarto = QStringLiteral("Traseiro");
    e.sifFrigorifico = QStringLiteral("1234");
    e.razaosocialFrigorifico = QStringLiteral("Frigorífico Boa Vista Ltda");
    // Held as a number, so it needs 64 bits: 11222333000181 is far above the 32-bit range. A
    // number keeps no leading zero either, which is why cnpjPropriedade below shows thirteen
    // digits.
    e.cnpjFrigorifico = 11222333000181;
    e.ufFrigorifico = QStringLiteral("SP");
    e.municipioFrigorifico = QStringLiteral("Barretos");
    e.nomePropriedade = QStringLiteral("Fazenda Santa Luzia");
    e.razaoSocialPropriedade = QStringLiteral("Agropecuária Luzia S.A.");
    e.cnpjPropriedade = 1234567000189;
    e.ufPropriedade = QStringLiteral("MS");
    e.nirfPropriedade = QStringLiteral("5.123.456-7");
    e.municipioPropriedade = QStringLiteral("Três Lagoas");
    e.latitudePropriedade = QStringLiteral("-20.7511");
    e.longitudePropriedade = QStringLiteral("-51.6783");
    e.CAR = QStringLiteral("MS-5008305-ABCD");
    e.codPropriedade = QStringLiteral("889");
    e.nfPropriedade = QStringLiteral("4410");
    e.GTA = QStringLiteral("GTA-778812");
    e.sifDesossa = QStringLiteral("1234");
    return e;
}

// comLote decides whether the box has a loteDesossa, so one order can show a box with it and a box
// without it.
st::caixa caixaDeTeste(const char* pedido, const char* id, bool comLote) {
    st::caixa c;
    c.codigoArquivo = 31;
    c.numeroPedido = QString::fromUtf8(pedido);
    c.codigoProduto = 7890000012345;
    // The angle brackets and the ampersand make the writer escape the text; unescaped, they would
    // break the document.
    c.nomeProduto = QStringLiteral("Contrafilé <resfriado> & embalado");
    c.pesoLiquidoProduto = QStringLiteral("18,720");
    c.idCaixa = QString::fromUtf8(id);
    c.dataDesossa = QStringLiteral("16/12/2026");
    // Here the lot is a type of its own around the text, whereas entrada takes the text directly.
    // Left unassigned, the member stays unset.
    if (comLote) c.loteDesossa = st::loteDesossa{QStringLiteral("D1612-2")};
    c.sifFrigorifico = QStringLiteral("1234");
    c.numeroNota = QStringLiteral("12345");
    c.palete = QStringLiteral("P07");
    c.cnpjDestino = 44555666000172;
    return c;
}

}  // namespace

TEST(WsContratos, ARomaneioOfTwoOrdersWritesTheGoldenTraceabilityFile) {
    std::vector<st::pedido> pedidos;
    for (const char* numero : {"48213", "48214"}) {
        st::pedido p;
        p.tipoProteina = QStringLiteral("BOVINA");
        p.numeroPedido = QString::fromUtf8(numero);
        p.emailRetorno = QStringLiteral("rastreio@boavista.com.br");
        p.sifFrigorifico = QStringLiteral("1234");
        p.siglaWebService = QStringLiteral("BVF");
        // The setters are what raise the stored marks checked just below; the writer leaves out a
        // list whose mark is false.
        p.Setentradas({entradaDeTeste(numero, "1"), entradaDeTeste(numero, "2")});
        p.Setcaixas({caixaDeTeste(numero, "CX0001", true), caixaDeTeste(numero, "CX0002", false)});
        EXPECT_TRUE(p.IsentradasStored());
        EXPECT_TRUE(p.IscaixasStored());
        // Moved after the marks are checked, as p must not be read from here on.
        pedidos.push_back(std::move(p));
    }
    st::romaneio r;
    // Asked before and after Setpedidos, so the mark is shown to come from the setter.
    EXPECT_FALSE(r.IspedidosStored());
    r.Setpedidos(std::move(pedidos));
    EXPECT_TRUE(r.IspedidosStored());
    const QByteArray xml = st::romaneioXml(r);
    EXPECT_EQ(FakeSoap::canonical(xml.toStdString()), FakeSoap::canonical(FakeSoap::golden("rastreabilidade_romaneio.xml"))) << xml.toStdString();

    // An order whose arrays were never set: both marks false, neither list written.
    st::pedido vazio;
    vazio.numeroPedido = QStringLiteral("48215");
    EXPECT_FALSE(vazio.IsentradasStored());
    EXPECT_FALSE(vazio.IscaixasStored());
    st::romaneio umVazio;
    // An order with its number alone still writes its five text elements, four of them empty,
    // while the two lists leave no element behind.
    umVazio.Setpedidos({vazio});
    EXPECT_EQ(FakeSoap::canonical(st::romaneioXml(umVazio).toStdString()),
              "<romaneio><pedidos><pedido><tipoProteina></tipoProteina><numeroPedido>48215</numeroPedido><emailRetorno></emailRetorno>"
              "<sifFrigorifico></sifFrigorifico><siglaWebService></siglaWebService></pedido></pedidos></romaneio>");
    // With no list set, even the pedidos element is missing.
    EXPECT_EQ(FakeSoap::canonical(st::romaneioXml(st::romaneio{}).toStdString()), "<romaneio></romaneio>");
}

TEST(WsContratos, ARequestToWritesOneUnqualifiedFieldsElementPerField) {
    const Operation& execute = *pc::WSTransacionalDef().operations.begin();
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> fields;
        int written;
    } cases[] = {
        {"only the context", {}, 0},
        {"three fields", {{"viagem.id", "90817"}, {"viagem.valor", "1520.75"}, {"favorecido.cpf", "12345678909"}}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The request has one argument, the message that requestTO builds from the context name
        // and the pairs.
        const QByteArray xml = writeRequest(pc::module(), pc::WSTransacionalDef(), execute, {pc::requestTO(QStringLiteral("InserirViagem"), k.fields)});
        // The searched tag has neither prefix nor attribute, so the count also shows the elements
        // to be unqualified. Three pairs give three fields elements with one key each; no pairs
        // give none.
        EXPECT_EQ(xml.count("<fields>"), k.written) << xml.toStdString();
        EXPECT_EQ(xml.count("<key>"), k.written);
        // Bites in the case without pairs, where the member must not be stored at all; with three
        // written the condition is false whatever isStored says.
        EXPECT_FALSE(pc::requestTO(QStringLiteral("x"), k.fields).isStored(u"fields") && k.written == 0);
        const auto back = readRequest(pc::module(), pc::WSTransacionalDef(), execute, xml);
        // A list that was not written reads back as an empty array, so the size is 0 and no error
        // is raised.
        EXPECT_EQ(back[0].message().get(u"fields").array().size(), size_t(k.written));
        // The golden request is the one with the three pairs, so the case without them is left
        // out.
        if (k.written) {
            EXPECT_EQ(FakeSoap::canonical(xml.toStdString()), FakeSoap::canonical(FakeSoap::golden("pamcard_execute_pedido.xml"))) << xml.toStdString();
        }
    }
    // This contract declares an empty action, unlike the invoice service below, whose action is
    // the namespace followed by the operation name.
    EXPECT_EQ(soapAction(pc::WSTransacionalDef(), execute), QString());
    EXPECT_TRUE(execute.refused);
}

TEST(WsContratos, TheInvoiceQueryOperationsWriteTheirGoldenRequestsAndReadTheirTexts) {
    const InterfaceDef& intf = ic::InvoiceCareServicesSoapDef();
    struct Case {
        const char* operation;
        std::vector<Value> args;
        const char* golden;
    } cases[] = {
        {"ObterDadosNFe", {"frigorifico", "s3nh@", "35261211222333000181550010000123451000123458"}, "invoicecare_dados_pedido.xml"},
        {"ObterListagemNFe", {"frigorifico", "s3nh@", 1, "12/2026"}, "invoicecare_listagem_pedido.xml"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.operation);
        const Operation& op = *findOperation(intf, QString::fromUtf8(k.operation));
        EXPECT_EQ(soapAction(intf, op), QStringLiteral("http://tempuri.org/") + QString::fromUtf8(k.operation));
        const QByteArray xml = writeRequest(ic::module(), intf, op, k.args);
        EXPECT_EQ(FakeSoap::canonical(xml.toStdString()), FakeSoap::canonical(FakeSoap::golden(k.golden))) << xml.toStdString();
        // The answer is a text that looks like markup. It has to be escaped on writing and come
        // back as one string, not as a child element.
        const QByteArray answer = writeResponse(ic::module(), intf, op, QStringLiteral("<nfe>texto</nfe>"));
        EXPECT_EQ(readResponse(ic::module(), intf, op, answer).toString(), QStringLiteral("<nfe>texto</nfe>"));
        EXPECT_TRUE(op.refused);
    }
    // Declared, never called: the runtime refuses before any connection.
    HttpRio rio;
    // Port 1 of the local machine: a call that did go out would end in a connection error with
    // another message, so the exact text below shows that the refusal came first.
    rio.url = QStringLiteral("https://127.0.0.1:1/InvoiceCare.asmx");
    try {
        // The first case's arguments go with the interface's first operation, which the message
        // expected below names as ObterDadosNFe.
        rio.call(ic::module(), intf, *intf.operations.begin(), cases[0].args);
        FAIL() << "a declared-only operation went out";
    } catch (const NetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A operação ObterDadosNFe do serviço InvoiceCareServicesSoap não é usada por esta biblioteca"));
    }
    // This contract too declares its single operation as refused.
    EXPECT_EQ(st::LeitorCarnesWSDef().operations.size(), 1u);
    EXPECT_TRUE(st::LeitorCarnesWSDef().operations.begin()->refused);
}
