/*
 * Checks the MDF-e client in three layers: the static tables that describe its contracts, the
 * factory that turns a setting or a given address into a service object, and the messages written
 * and read through those tables. Calls go to a fake peer that answers from a route and records
 * what it received, so a route has to exist before the call and the requests are examined
 * afterwards. Expected envelopes come from golden files and are compared in canonical form.
 * Several checks compare the addresses of class definitions, because two contracts share one XML
 * name and only the definition tells them apart.
 */
#include <gtest/gtest.h>

#include <set>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "soap/WSMDFe/WSMDFe.h"
#include "soap/WcfTables.h"

namespace mdfe = soap::wsmdfe;
using namespace platform::net::soap;
using platform::net::NetError;
using fakes::FakeSoap;
using fixtures::Ajuste;

namespace {

constexpr const char* kMdfeAction = "http://tempuri.org/IMDFe/";

std::string mdfeUri(const char* clr) { return std::string("http://schemas.datacontract.org/2004/07/") + clr; }

// findOperation gives null for an unknown name. Throwing here makes a misspelt operation fail with
// its name instead of dereferencing null in the writer or reader.
const Operation& mdfeOp(const char* name) {
    const Operation* o = findOperation(mdfe::IMDFeDef(), QString::fromUtf8(name));
    if (!o) throw std::logic_error(std::string("no operation ") + name);
    return *o;
}

}  // namespace

TEST(WsMdfe, TheTablesHaveTheServiceCountsAndShareTheNfeContracts) {
    const Module& m = mdfe::module();
    Registry& reg = Registry::instance();
    ASSERT_TRUE(reg.contains(m));
    // Every name the module knows: its own classes and element classes, and the NF-e module's.
    const wcf_tables::KnownTypes k = wcf_tables::knownTypes(m, &soap::wsnfe::module());
    // The 94 names are twice the 47 classes: Empresa4 and Empresa2, for instance, lead to one
    // definition, as the address comparisons below show.
    EXPECT_EQ(k.classes.size(), 47u);
    EXPECT_EQ(k.classNames, 94u);
    EXPECT_EQ(k.arrays.size(), 17u);
    EXPECT_EQ(k.enums.size(), 32u);
    EXPECT_EQ(k.counts.properties, 453u);
    EXPECT_EQ(k.counts.nillableValues, 19u);
    EXPECT_EQ(k.counts.arrayMembers, 21u);
    // The two companies: one XML name, two namespaces, their own members.
    const ClassDef& e4 = reg.cls(m, "Empresa4");
    // The numbering is local to the module. Here Empresa4 is the company of Embarcador.Pessoas and
    // Empresa3 that of Dominio.ObjetosDeValor; in the NF-e module the two numbers are the other
    // way round, so a name must not be carried from one module's code to the other's.
    const ClassDef& e3 = reg.cls(m, "Empresa3");
    EXPECT_EQ(&reg.cls(m, "Empresa2"), &e4);
    EXPECT_EQ(&reg.cls(m, "Empresa"), &e3);
    EXPECT_STREQ(e4.xmlName, "Empresa");
    EXPECT_STREQ(e3.xmlName, "Empresa");
    EXPECT_EQ(e4.ns, mdfeUri("Dominio.ObjetosDeValor.Embarcador.Pessoas"));
    EXPECT_EQ(e3.ns, mdfeUri("Dominio.ObjetosDeValor"));
    EXPECT_EQ(e4.members.size(), 19u);
    EXPECT_EQ(e3.members.size(), 37u);

    const InterfaceDef& intf = mdfe::IMDFeDef();
    // Stops the test if the count is off, because the positions below run up to index 10, the last
    // of 11.
    ASSERT_EQ(intf.operations.size(), 11u);
    EXPECT_STREQ(intf.ns, "http://tempuri.org/");
    EXPECT_STREQ(intf.operations.begin()[1].name, "BuscarMDFesPorCarga");
    EXPECT_STREQ(intf.operations.begin()[10].name, "AtualizarSituacaoMDFeAquaviario");
    wcf_tables::checkOperations(m, intf, kMdfeAction, mdfeUri("SGT.WebService"));
    // Parameters whose content lies in a namespace of its own. One that is not listed must have a
    // null ns in the table, so a new parameter with complex content needs an entry here.
    const std::map<std::string, std::string> contentNs = {
        {"tipoDocumentoRetorno", mdfeUri("Dominio.ObjetosDeValor.Embarcador.Enumeradores")},
        {"statusMDFe", mdfeUri("Dominio.Enumeradores")},
        {"mdfeManual", mdfeUri("Dominio.ObjetosDeValor.WebService.MDFe")},
        {"mdfeAquaviario", mdfeUri("Dominio.ObjetosDeValor.WebService.MDFe")},
        {"arquivo", "http://schemas.microsoft.com/Message"},
    };
    for (const Operation& o : intf.operations) {
        SCOPED_TRACE(o.name);
        for (const Param& p : o.params) {
            // The flag is checked in both directions: a string or class parameter without Nillable
            // fails, and so does a parameter of another kind that has it.
            EXPECT_EQ(bool(p.flags & Nillable), p.kind == Kind::String || p.kind == Kind::Class) << p.name;
            const auto it = contentNs.find(p.name);
            // A null ns is turned into an empty string first, since building a std::string from a
            // null pointer is undefined.
            EXPECT_EQ(p.ns ? std::string(p.ns) : std::string(), it == contentNs.end() ? std::string() : it->second) << p.name;
        }
    }
}

TEST(WsMdfe, TheFactoryUsesTheDefaultOrTheGivenAddressAndNeverFreesTheCallersObject) {
    Ajuste host("VELMO_SERVICO_NFE", "https://tms.frigorifico.com.br");
    // Each row gives a label, the description flag, the address passed in, and then the expected
    // service address, description address, service and port. A passed address is expected back
    // unchanged; an empty one is built from the configured host.
    wcf_tables::checkFactory([](bool useWSDL, const QString& addr) { return mdfe::GetIMDFe(useWSDL, addr); }, {
        {"default service address", false, {}, "https://tms.frigorifico.com.br/SGT.WebService/MDFe.svc", {}, {}, {}},
        {"default description address", true, {}, {}, "https://tms.frigorifico.com.br/SGT.WebService/MDFe.svc?wsdl", "MDFe", "BasicHttpBinding_IMDFe"},
        {"given address", false, "https://integra.tms.com.br/SGT.WebService/MDFe.svc", "https://integra.tms.com.br/SGT.WebService/MDFe.svc", {}, {}, {}},
        {"given description", true, "https://integra.tms.com.br/m?wsdl", {}, "https://integra.tms.com.br/m?wsdl", "MDFe", "BasicHttpBinding_IMDFe"},
    });
    // Declared outside the block so that it outlives the service object made from it. What is read
    // from it after the block shows that destroying the service left it intact.
    HttpRio rio;
    FakeSoap peer;
    peer.route("/MDFe.svc", std::string(kMdfeAction) + "BuscarMDFesPorCarga", {503, "<html>indisponível</html>"});
    {
        auto servico = mdfe::GetIMDFe(false, QString::fromStdString(peer.url("/MDFe.svc")), &rio);
        EXPECT_EQ(&servico->rio(), &rio);
        EXPECT_THROW(servico->BuscarMDFesPorCarga(1, mdfe::TipoDocumentoRetorno::PDF, 0, 1), NetError);
        // Takes the host away for the rest of this block only, so the next factory call has
        // neither an address nor a setting to build one from.
        Ajuste none("VELMO_SERVICO_NFE");
        try {
            mdfe::GetIMDFe(false, {}, &rio);
            FAIL() << "no host configured, yet an address";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O endereço do serviço de MDF-e da gestão de transportes não está configurado (VELMO_SERVICO_NFE)"));
        }
    }
    // The url is still the one from the first factory call, so the call that threw did not
    // overwrite the caller's object.
    EXPECT_EQ(rio.url, QString::fromStdString(peer.url("/MDFe.svc")));
    // One request in total: the 503 answer was not followed by a retry, and the failed factory
    // call sent nothing.
    EXPECT_EQ(peer.requests().size(), 1u);
}

TEST(WsMdfe, TheLoadsManifestsAreAskedByTheGoldenRequestAndReadAsTheServiceSentThem) {
    FakeSoap peer;
    peer.route("/MDFe.svc", std::string(kMdfeAction) + "BuscarMDFesPorCarga", {200, FakeSoap::golden("mdfe_por_carga_resposta.xml")});
    auto servico = mdfe::GetIMDFe(false, QString::fromStdString(peer.url("/MDFe.svc")));
    const mdfe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 r = servico->BuscarMDFesPorCarga(48213, mdfe::TipoDocumentoRetorno::PDF, 0, 3);

    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(rq[0].action, std::string(kMdfeAction) + "BuscarMDFesPorCarga");
    EXPECT_EQ(FakeSoap::canonical(rq[0].body), FakeSoap::canonical(FakeSoap::golden("mdfe_por_carga_pedido.xml"))) << rq[0].body;

    EXPECT_EQ(r.CodigoMensagem(), 200);
    // QString compares null and empty as equal, so this does not tell a nil message from an empty
    // one.
    EXPECT_EQ(r.Mensagem(), QString());
    EXPECT_TRUE(r.Status());
    EXPECT_EQ(r.NumeroTotalDeRegistro(), 3);
    const std::vector<mdfe::MDFe2> itens = r.Itens();
    ASSERT_EQ(itens.size(), 3u);
    struct Case {
        const char* chave;
        qint32 numero, serie;
        mdfe::StatusMDFe status;
        bool statusStored;
        const char* pdf;
    } cases[] = {
        {"35261211222333000181580010000012341000012347", 1234, 1, mdfe::StatusMDFe::Autorizado, true, "JVBERi0xLjQKJcOkw7zDtsOf"},
        {"35261211222333000181580010000012351000012352", 1235, 1, mdfe::StatusMDFe::Todos, false, "JVBERi0xLjQK"},
        {"35261211222333000181580010000012361000012368", 1236, 2, mdfe::StatusMDFe::EmitidoContingencia, true, ""},
    };
    for (size_t i = 0; i < 3; ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.chave);
        EXPECT_EQ(itens[i].Chave(), QString::fromUtf8(k.chave));
        EXPECT_EQ(itens[i].Numero(), k.numero);
        EXPECT_EQ(itens[i].Serie(), k.serie);
        EXPECT_EQ(itens[i].statusMDFe(), k.status);
        EXPECT_EQ(itens[i].IsStatusMDFeStored(), k.statusStored);
        EXPECT_EQ(itens[i].PDF(), QString::fromUtf8(k.pdf));
    }
    EXPECT_EQ(int(mdfe::StatusMDFe::EmitidoContingencia), 10);
    EXPECT_EQ(itens[0].DataEmissao(), QStringLiteral("17/12/2026 07:01:00"));
    // A reference into itens, valid only while that vector lives and is not changed.
    const Message& primeiro = itens[0].manifesto;
    // The seven fractional digits and the -03:00 offset must survive. A QDateTime keeps
    // milliseconds, so passing this value through one would cut .1234567 to .123.
    EXPECT_EQ(primeiro.get(u"DataAutorizacao").toDateTime().toString(), QStringLiteral("2026-12-17T07:05:11.1234567-03:00"));
    EXPECT_EQ(primeiro.get(u"ProtocolosDeCTe").array().size(), 2u);
    EXPECT_EQ(primeiro.get(u"TransportadoraEmitente").message().get(u"RazaoSocial").toString(), QStringLiteral("Transportes Serra Azul Ltda"));
    EXPECT_FALSE(itens[1].manifesto.isStored(u"TransportadoraEmitente"));
    // The enumerations the library uses, by their names.
    const Registry& reg = Registry::instance();
    EXPECT_EQ(enumName(reg.enumeration(mdfe::module(), "TipoDocumentoRetorno"), int(mdfe::TipoDocumentoRetorno::PDF)), QStringLiteral("PDF"));
    EXPECT_EQ(enumOrdinal(reg.enumeration(mdfe::module(), "StatusMDFe"), u"EmitidoContingencia"), 10);
    // Holds only while the enumerators run from 0 without gaps and this one stays last; a value
    // appended to the table or to the C++ enum alone breaks the equality.
    EXPECT_EQ(reg.enumeration(mdfe::module(), "StatusMDFe").values.size(), size_t(mdfe::StatusMDFe::EventoInclusaoMotoristaEnviado) + 1);
}

TEST(WsMdfe, TheTwoCompaniesWriteTheSameNameInTheirOwnNamespacesWithTheirOwnMembers) {
    const Module& m = mdfe::module();
    // A new object writes nothing; an empty text once set is written.
    Message emitente = mdfe::newMessage("Empresa3");
    // The argument has no member set, so its element must come out self-closed, with nothing but
    // its namespace declaration.
    const QByteArray vazio = writeRequest(m, mdfe::IMDFeDef(), mdfeOp("EnviarMDFeAquaviario"), {mdfe::newMessage("MDFeAquaviario2")});
    EXPECT_NE(vazio.indexOf("<mdfeAquaviario xmlns:NS1=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe\"/>"), -1)
        << vazio.toStdString();
    // ANTT set to empty text and StatusEmail set to false both count as stored, so each is written
    // as an element. Skipping values that look like defaults would lose them and break the golden
    // comparison.
    emitente.set(u"ANTT", "").set(u"CNPJ", "44555666000172").set(u"RazaoSocial", "Navegação Rio Tietê S.A.").set(u"StatusEmail", false);
    Message transportadora = mdfe::newMessage("Empresa4");
    transportadora.set(u"CNPJ", "11222333000181").set(u"RazaoSocial", "Transportes Serra Azul Ltda").set(u"SimplesNacional", true);
    Message aquaviario = mdfe::newMessage("MDFeAquaviario2");
    const EnumDef& modal = Registry::instance().enumeration(m, "TipoModalMDFe");
    // Puts both companies in one message under the same member name: Empresa4 inside the manifest
    // and Empresa3 on the waterway message itself. The declared type of the enclosing member
    // decides which namespace the children get.
    aquaviario.set(u"MDFe", mdfe::newMessage("MDFe2").set(u"Chave", "35261211222333000181580010000012341000012347").set(u"TransportadoraEmitente", transportadora))
        .set(u"TipoModalMDFe", EnumValue{enumOrdinal(modal, u"Aquaviario")})
        .set(u"TransportadoraEmitente", emitente)
        .set(u"UsarDadosCTe", true);
    const QByteArray xml = writeRequest(m, mdfe::IMDFeDef(), mdfeOp("EnviarMDFeAquaviario"), {aquaviario});
    EXPECT_EQ(FakeSoap::canonical(xml.toStdString()), FakeSoap::canonical(FakeSoap::golden("mdfe_aquaviario_pedido.xml"))) << xml.toStdString();
    const auto back = readRequest(m, mdfe::IMDFeDef(), mdfeOp("EnviarMDFeAquaviario"), xml);
    EXPECT_TRUE(back[0] == Value(aquaviario));
    // Compares addresses, since both definitions have the XML name Empresa. Reading the outer
    // company as Empresa4 would pass a check on the name but not this one.
    EXPECT_EQ(&back[0].message().get(u"TransportadoraEmitente").message().cls(), &Registry::instance().cls(m, "Empresa3"));

    // A port, a contract of the NF-e module, names its company in that module's terms.
    Message porto = mdfe::newMessage("Porto2");
    porto.set(u"Descricao", "Porto de Santos").set(u"Empresa", mdfe::newMessage("Empresa4").set(u"CNPJ", "11222333000181"));
    const QByteArray comPorto = writeRequest(m, mdfe::IMDFeDef(), mdfeOp("EnviarMDFeAquaviario"), {mdfe::newMessage("MDFeAquaviario2").set(u"PortoEmbarque", porto)});
    // The Empresa element belongs to the port's namespace (NS2) while its CNPJ belongs to the
    // company's (NS3). Using one prefix for both would put one of the two in the wrong namespace.
    EXPECT_NE(comPorto.indexOf("<NS2:Empresa xmlns:NS3=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas\">"
                               "<NS3:CNPJ>11222333000181</NS3:CNPJ></NS2:Empresa>"),
              -1)
        << comPorto.toStdString();
}
