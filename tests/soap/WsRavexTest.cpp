/*
 * Checks the trip-monitoring SOAP binding from its tables up to whole calls. Fixed counts and
 * names pin the type and operation tables. The factory is then tried with configured and given
 * addresses, and messages are written and read back in memory to fix which members appear in the
 * XML. The last test sends calls through the proxy to a local fake peer and compares what arrived
 * with stored XML. Changing a type table, the sample trip or a stored XML file usually means
 * changing the others with it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "soap/WSIntegracaoRavex/WSIntegracaoRavex.h"

namespace ravex = soap::ravex;
using namespace platform::net::soap;
using platform::net::NetError;
using fakes::FakeSoap;
using fixtures::Ajuste;

namespace {

// Serves both as the expected namespace of the classes and as the prefix of the action the fake
// peer routes on, such as this text followed by /ImportarViagem.
constexpr const char* kRavexNs = "http://tempuri.org/sivirafull/Service.asmx";

// Returns a reference, so an unknown name has to throw here; a misspelled operation then fails its
// test with the name in the message instead of dereferencing null.
const Operation& ravexOp(const char* name) {
    const Operation* o = findOperation(ravex::SiviraFullWebServiceSoapDef(), QString::fromUtf8(name));
    if (!o) throw std::logic_error(std::string("no operation ") + name);
    return *o;
}

// A trip as the trip integration fills it: deliveries, their notes and the notes' items.
Message viagemDeTeste() {
    // Quantities are built from text, so 25.430 never passes through a binary floating-point
    // value.
    auto decimal = [](const char* v) { return rtl::Decimal::fromString(QString::fromUtf8(v)); };
    Message picanha = ravex::newMessage("Item");
    picanha.set(u"Codigo", "7001").set(u"Descricao", "Picanha bovina resfriada").set(u"Unidade", "KG").set(u"Lote", "L2612-04");
    picanha.set(u"Sequencia", 1).set(u"Quantidade", decimal("25.430")).set(u"DiasValidade", 30);
    // This item leaves description, unit, lot and quantity unset, so one array carries both a
    // filled and a sparse item.
    Message acem = ravex::newMessage("Item");
    acem.set(u"Codigo", "7002").set(u"Sequencia", 2);
    Message nota = ravex::newMessage("NotaFiscal");
    // Messages are built from the inside out, each one complete before it enters its parent's
    // array, so the result does not depend on whether the array copies them.
    nota.set(u"Numero", "12345").set(u"TipoOperacao", "VENDA").set(u"NomeVendedor", "Ana Souza").set(u"Itens", Array{picanha, acem});
    nota.set(u"Sequencia", 1).set(u"Serie", 1);
    Message entrega = ravex::newMessage("Entrega");
    entrega.set(u"Codigo", "C-301").set(u"Cidade", "Uberlândia").set(u"NotasFiscais", Array{nota});
    entrega.set(u"Sequencia", 1).set(u"QtdCaixas", 40);
    Message viagem = ravex::newMessage("Viagem");
    viagem.set(u"Identificador", "CARGA-48213").set(u"CNPJUnidade", "11222333000181").set(u"Placa", "ABC1D23").set(u"Entregas", Array{entrega});
    viagem.set(u"QtdCaixas", 40).set(u"EstimativaInicio", XsDateTime::fromString(u"2026-12-17T08:00:00"));
    return viagem;
}

}  // namespace

TEST(WsRavex, TheTablesDeclareTheContractInTheServicesNamespace) {
    const Module& m = ravex::module();
    const Registry& reg = Registry::instance();
    ASSERT_TRUE(reg.contains(m));
    // An alias counts as a class or an array according to what it resolves to, so the totals below
    // are of usable names, not of distinct definitions.
    size_t classNames = m.classes.size(), arrayNames = m.arrays.size();
    for (const Alias& a : m.aliases) {
        const TypeRef t = reg.find(m, a.name);
        classNames += t.cls != nullptr;
        arrayNames += t.array != nullptr;
    }
    EXPECT_EQ(classNames, 35u);
    EXPECT_EQ(arrayNames, 16u);
    for (const ClassDef& c : m.classes) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.ns, kRavexNs);
        for (const Member& mb : c.members) {
            const bool reference = mb.kind == Kind::String || mb.kind == Kind::Class || mb.kind == Kind::Array;
            // Value kinds must carry the Always flag and strings, classes and arrays must not. An
            // unset QtdCaixas therefore still goes out as 0, while an unset Placa is left out.
            EXPECT_EQ(!(mb.flags & Always), reference) << mb.name;
        }
    }
    // The lookup name and the XML name may differ: Retorno and Retorno2 are separate registry
    // names that both appear as Retorno in the XML.
    struct Case {
        const char* name;
        const char* xmlName;
    } names[] = {{"Retorno", "Retorno"},       {"Retorno2", "Retorno"},           {"ReturnDataset2", "ReturnDataset"},
                 {"StatusVeiculo2", "StatusVeiculo"}, {"ArrayOfAnomalia", "ArrayOfAnomalia"}, {"ArrayOfAnomalia2", "ArrayOfAnomalia"}};
    for (const Case& k : names) {
        SCOPED_TRACE(k.name);
        const TypeRef t = reg.find(m, k.name);
        ASSERT_TRUE(t);
        EXPECT_STREQ(t.cls ? t.cls->xmlName : t.array->xmlName, k.xmlName);
    }
    // The six registered item names; the trip's own arrays go by their element class.
    int registered = 0;
    for (const ClassDef& c : m.classes)
        for (const Member& mb : c.members) registered += mb.itemName != nullptr;
    EXPECT_EQ(registered, 6);
    EXPECT_STREQ(reg.array(m, "ArrayOfEntrega").itemName, "Entrega");
    EXPECT_STREQ(reg.array(m, "ArrayOfNotaFiscal").itemName, "NotaFiscal");
    EXPECT_STREQ(reg.array(m, "ArrayOfItem").itemName, "Item");

    // This has to be a fatal check, because the loop further down takes the second and third
    // interfaces by position.
    ASSERT_EQ(m.interfaces.size(), 3u);
    const InterfaceDef& soap = ravex::SiviraFullWebServiceSoapDef();
    ASSERT_EQ(soap.operations.size(), 27u);
    EXPECT_EQ(soap.version, Version::Soap11);
    EXPECT_EQ(soap.style, Style::Document);
    EXPECT_EQ(soapAction(soap, ravexOp("ImportarViagem")), QStringLiteral("http://tempuri.org/sivirafull/Service.asmx/ImportarViagem"));
    for (const Operation& o : soap.operations) {
        SCOPED_TRACE(o.name);
        // Stops the test before the two index reads below could run past a short list. Arguments
        // are passed by position, so the account must come first, as in {"u", "s", trip}.
        ASSERT_GE(o.params.size(), 2u);
        EXPECT_STREQ(o.params.begin()[0].name, "Login");
        EXPECT_STREQ(o.params.begin()[1].name, "Senha");
        EXPECT_FALSE(o.refused);
    }
    // The other two interfaces are declared but not callable: each operation is marked refused and
    // takes only strings.
    for (const InterfaceDef* http : {&m.interfaces.begin()[1], &m.interfaces.begin()[2]}) {
        SCOPED_TRACE(http->name);
        EXPECT_EQ(http->operations.size(), 11u);
        EXPECT_STREQ(http->actionPattern, "");
        for (const Operation& o : http->operations) {
            EXPECT_TRUE(o.refused) << o.name;
            for (const Param& p : o.params) EXPECT_EQ(p.kind, Kind::String) << o.name << "." << p.name;
        }
    }
}

TEST(WsRavex, TheFactoryBindsTheSoapInterfaceToTheHttpsHostOrTheGivenAddress) {
    // The host ends in a slash, yet the expected address has a single one before sivirafull, so
    // joining host and path must not double it.
    Ajuste host("VELMO_SERVICO_RAVEX", "https://monitora.transportadora.com.br/");
    struct Case {
        const char* name;
        bool useWSDL;
        // The service address and the description address exclude each other: a row fills either
        // url, or wsdl together with service and port.
        QString addr, url, wsdl, service, port;
    } cases[] = {
        {"default service address", false, {}, "https://monitora.transportadora.com.br/sivirafull/Service.asmx", {}, {}, {}},
        {"default description address", true, {}, {}, "https://monitora.transportadora.com.br/sivirafull/Service.asmx?WSDL", "SiviraFullWebService",
         "SiviraFullWebServiceSoap12"},
        {"given address", false, "https://outro.com.br/sivirafull/Service.asmx", "https://outro.com.br/sivirafull/Service.asmx", {}, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto ws = ravex::GetSiviraFullWebServiceSoap(k.useWSDL, k.addr);
        EXPECT_EQ(ws->rio().url, k.url);
        EXPECT_EQ(ws->rio().wsdlLocation, k.wsdl);
        EXPECT_EQ(ws->rio().service, k.service);
        EXPECT_EQ(ws->rio().port, k.port);
    }
    HttpRio rio;
    // Compares addresses to show that the proxy works on the caller's object and not on one of its
    // own; the next line then reads the url straight from that object.
    EXPECT_EQ(&ravex::GetSiviraFullWebServiceSoap(false, QStringLiteral("https://x.com.br/a"), &rio)->rio(), &rio);
    EXPECT_EQ(rio.url, QStringLiteral("https://x.com.br/a"));
    // The refusal is expected from the factory itself, before any call is made, and its message
    // must quote the configured value. An exception of another type would escape the catch and
    // fail the test.
    Ajuste plain("VELMO_SERVICO_RAVEX", "http://monitora.transportadora.com.br");
    try {
        ravex::GetSiviraFullWebServiceSoap();
        FAIL() << "a plain http host passed";
    } catch (const NetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O serviço de monitoramento de viagens só é acessado por conexão segura: "
                                              "VELMO_SERVICO_RAVEX deve começar por https:// (http://monitora.transportadora.com.br)"));
    }
}

TEST(WsRavex, ANewTripWritesItsAlwaysWrittenMembersAndNoneOfItsOptionalOnes) {
    const QByteArray xml = writeRequest(ravex::module(), ravex::SiviraFullWebServiceSoapDef(), ravexOp("ImportarViagem"), {"u", "s", ravex::newMessage("Viagem")});
    // Unset members take three forms: a zero value (0, false, year 0001), an element marked nil,
    // or no element at all. The absent ones are searched without the closing bracket, so an empty
    // or attributed element would be found too.
    struct Case {
        const char* element;
        bool written;
    } cases[] = {
        {"<EstimativaInicio>0001-01-01T00:00:00</EstimativaInicio>", true},
        {"<IdCliente xsi:nil=\"true\"/>", true},
        {"<Peso xsi:nil=\"true\"/>", true},
        {"<ViagemPrioritaria>0</ViagemPrioritaria>", true},
        {"<QtdCaixas>0</QtdCaixas>", true},
        {"<PossuiOrdemEspecial>false</PossuiOrdemEspecial>", true},
        {"<InicioPreFrio xsi:nil=\"true\"/>", true},
        {"<Identificador", false},
        {"<Entregas", false},
        {"<Placa", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.element);
        EXPECT_EQ(xml.contains(k.element), k.written) << xml.toStdString();
    }
    // Index 2 is the trip, after login and password.
    const Message back = readRequest(ravex::module(), ravex::SiviraFullWebServiceSoapDef(), ravexOp("ImportarViagem"), xml)[2].message();
    int stored = 0;
    // Counting what is stored after reading back also catches a change in a member that no row
    // above names.
    for (const Member& mb : back.cls().members) stored += back.isStored(memberIndex(back.cls(), QString::fromUtf8(mb.name)));
    EXPECT_EQ(stored, 18);  // the always-written members of a trip
}

// Found by fuzzing: a trip left nil went without its always-written members, and what a peer
// read back of it wrote differently.
TEST(WsRavex, ANilTripGoesAsAnEmptyTripWithItsAlwaysWrittenMembers) {
    const InterfaceDef& intf = ravex::SiviraFullWebServiceSoapDef();
    const QByteArray nil = writeRequest(ravex::module(), intf, ravexOp("ImportarViagem"), {"u", "s", Value()});
    EXPECT_EQ(nil, writeRequest(ravex::module(), intf, ravexOp("ImportarViagem"), {"u", "s", ravex::newMessage("Viagem")}));
    // The same rule holds for answers: a nil result is written as a result object with its Id at
    // 0.
    const QByteArray semRetorno = writeResponse(ravex::module(), intf, ravexOp("Autenticar"), Value());
    EXPECT_TRUE(semRetorno.contains("<AutenticarResult><Id>0</Id></AutenticarResult>")) << semRetorno.toStdString();
    const Value lido = readResponse(ravex::module(), intf, ravexOp("Autenticar"), semRetorno);
    // The value read back need not be nil again; what must hold is that writing it once more gives
    // the same bytes.
    EXPECT_EQ(writeResponse(ravex::module(), intf, ravexOp("Autenticar"), lido), semRetorno);
}

TEST(WsRavex, ImportAndCancelSendTheGoldenRequestsAndTheLogHidesTheAccount) {
    const std::string ns = kRavexNs;
    FakeSoap peer;
    // The operations share one path, so the action tells the routes apart.
    peer.route("/sivirafull/Service.asmx", ns + "/ImportarViagem", {200, FakeSoap::golden("ravex_importar_viagem_resposta.xml")});
    peer.route("/sivirafull/Service.asmx", ns + "/CancelarViagem", {200, FakeSoap::golden("ravex_cancelar_viagem_resposta.xml")});
    peer.route("/sivirafull/Service.asmx", ns + "/GravarLog", {200, FakeSoap::golden("ravex_gravar_log_resposta.xml")});
    // Declared before the proxy so that it outlives it, and kept here so that the log can be read
    // after the call.
    HttpRio rio;
    auto ws = ravex::GetSiviraFullWebServiceSoap(false, QString::fromStdString(peer.url("/sivirafull/Service.asmx")), &rio);

    const ravex::Retorno2 importada = ws->ImportarViagem(QStringLiteral("frigorifico.sp"), QStringLiteral("S3nh@-Ravex"), viagemDeTeste());
    EXPECT_EQ(importada.Id(), 90817);
    EXPECT_EQ(importada.Identificador(), QStringLiteral("CARGA-48213"));
    EXPECT_EQ(importada.Mensagem(), QString());
    // A null QString compares equal to an empty one, so only this check shows that the message was
    // absent and not just empty.
    EXPECT_FALSE(importada.IsMensagemStored());
    const QString log = rio.log();
    EXPECT_EQ(log.indexOf(QStringLiteral("S3nh@-Ravex")), -1) << log.toStdString();
    EXPECT_EQ(log.indexOf(QStringLiteral("frigorifico.sp")), -1) << log.toStdString();
    // Shows that the log does hold the request; without it, an empty log would satisfy the two
    // checks above.
    EXPECT_NE(log.indexOf(QStringLiteral("CARGA-48213")), -1);

    const ravex::Retorno2 cancelada = ws->CancelarViagem(QStringLiteral("frigorifico.sp"), QStringLiteral("S3nh@-Ravex"), 90817, QStringLiteral("CARGA-48213"),
                                                         QStringLiteral("11222333000181"), QStringLiteral("07"));
    // A refusal by the service comes back as an ordinary result, with Id 0 and a message, and not
    // as an exception.
    EXPECT_EQ(cancelada.Id(), 0);
    EXPECT_EQ(cancelada.Mensagem(), QStringLiteral("Viagem já encerrada"));
    ws->GravarLog(QStringLiteral("frigorifico.sp"), QStringLiteral("S3nh@-Ravex"), QStringLiteral("envio da carga 48213"), QStringLiteral("carga48213.xml"));

    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 3u);
    EXPECT_EQ(rq[0].action, ns + "/ImportarViagem");
    // Both sides go through the same canonical form before comparison, while a failure prints the
    // body as it was received.
    EXPECT_EQ(FakeSoap::canonical(rq[0].body), FakeSoap::canonical(FakeSoap::golden("ravex_importar_viagem_pedido.xml"))) << rq[0].body;
    EXPECT_EQ(FakeSoap::canonical(rq[1].body), FakeSoap::canonical(FakeSoap::golden("ravex_cancelar_viagem_pedido.xml"))) << rq[1].body;
    // The fragment also fixes the order: Arquivo must follow Texto with nothing in between.
    EXPECT_NE(rq[2].body.find("<Texto>envio da carga 48213</Texto><Arquivo>carga48213.xml</Arquivo>"), std::string::npos) << rq[2].body;
}
