/*
 * Checks the CT-e contract tables, the proxy factory and the way messages are written and read.
 * The table tests walk the registered classes, arrays, enumerations and operations and compare
 * counts, names and flags. The wire tests either write a message and read it back with the same
 * tables or let a proxy talk to a FakeSoap peer. Types shared with the NF-e service belong to that
 * module's tables, so several tests look at both. Prepared answers have marks that are replaced
 * before use, and a missing mark stops the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "soap/WcfTables.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSNFe/WSNFe.h"

using namespace platform::net::soap;
using platform::net::NetError;
using fakes::FakeSoap;
using fixtures::Ajuste;
namespace cte = soap::wscte;

// The cases live in their own namespace: the folder's tests build as one source.
namespace cte_test {

// Common start of the type namespaces; uri() appends the CLR namespace to it.
constexpr const char* kDc = "http://schemas.datacontract.org/2004/07/";
// Start of the SOAP actions: an operation's name is appended, and a peer's route must be given the
// whole.
constexpr const char* kAction = "http://tempuri.org/ICTe/";

std::string uri(const char* clr) { return std::string(kDc) + clr; }
QString q(const std::string& s) { return QString::fromStdString(s); }
Registry& registry() { return Registry::instance(); }

// Throws with the name instead of returning null, so a misspelt operation ends the test with a
// readable message and not with a null dereference.
const Operation& operation(const char* name) {
    const Operation* o = findOperation(cte::ICTeDef(), QString::fromUtf8(name));
    if (!o) throw std::logic_error(std::string("no operation ") + name);
    return *o;
}

Message filled(const char* cls, int depth) { return wcf_tables::filled(cte::module(), cls, depth); }

// Replaces the first occurrence in its own copy of the text. A caller with a mark that occurs
// twice therefore calls it twice. A missing mark throws, because an unchanged text could let a
// test pass on the wrong input.
std::string substituted(std::string text, const std::string& mark, const std::string& by) {
    const size_t p = text.find(mark);
    if (p == std::string::npos) throw std::logic_error("mark missing: " + mark);
    return text.replace(p, mark.size(), by);
}

// As the service escapes a text: a carriage return as a reference, so that it survives parsing.
std::string xmlEscaped(const QString& s) { return s.toHtmlEscaped().replace(u'\r', QStringLiteral("&#xD;")).toStdString(); }


TEST(WsCte, TheTablesHaveTheServiceCountsOrderAndNames) {
    const Module& m = cte::module();
    // The lookups that follow go through the registry, so the module has to be in it first.
    ASSERT_TRUE(registry().contains(m));
    // Its own types and those it shares unchanged with the NF-e service.
    const wcf_tables::KnownTypes k = wcf_tables::knownTypes(m, &soap::wsnfe::module());
    EXPECT_EQ(k.classes.size(), 119u);
    EXPECT_EQ(k.arrays.size(), 49u);  // 46 of records, ArrayOfstring, ArrayOfint and StreamBody
    EXPECT_EQ(k.enums.size(), 62u);
    EXPECT_EQ(k.ownAliases, 119u);
    wcf_tables::checkClasses(m);
    const wcf_tables::Counts& n = k.counts;
    EXPECT_EQ(n.properties, 1058u);
    EXPECT_EQ(n.nillableValues, 41u);
    EXPECT_EQ(n.arrayMembers, 53u);
    // The 14 result envelopes and six pages.
    EXPECT_EQ(std::count_if(k.classes.begin(), k.classes.end(), [](const ClassDef* c) { return c->ns == uri("SGT.WebService"); }), 20);
    // Counted by namespace, 40, 21 and 1 make up the 62 enumerations above, which leaves none for
    // a fourth namespace.
    std::map<std::string, int> enumsByNs;
    for (const EnumDef* e : k.enums) ++enumsByNs[e->ns];
    EXPECT_EQ(enumsByNs[uri("Dominio.ObjetosDeValor.Embarcador.Enumeradores")], 40);
    EXPECT_EQ(enumsByNs[uri("Dominio.Enumeradores")], 21);
    EXPECT_EQ(enumsByNs[uri("Dominio.ObjetosDeValor.Enumerador")], 1);
    // Declared types, where the same name means another thing in another record.
    struct Typed {
        // Table names, not wire names: the ending digit keeps apart types that share an XML name,
        // as the two UnidadeMedida entries show.
        const char* cls;
        const char* member;
        Kind kind;
        // The table name of the enumeration, class or array the member refers to; null for the
        // plain kinds such as Double or Int.
        const char* type;
        unsigned flags;
    } typed[] = {
        {"CTeSubstituicao2", "Emitente", Kind::Double, nullptr, Optional},
        {"ModalFerroviarioFerrovia2", "Ferrovia", Kind::Double, nullptr, Optional},
        {"ModalAereo2", "NumeroMinuta", Kind::Long, nullptr, Nillable},
        {"ModalAereo2", "NumeroOperacionalConhecimentoAereo", Kind::Long, nullptr, Nillable},
        {"Container2", "Tara", Kind::Int, nullptr, Optional},
        {"TipoContainer2", "Tara", Kind::Decimal, nullptr, Optional},
        {"DivisaoCapacidadeModeloVeicular2", "Piso", Kind::Int, nullptr, Nillable},
        {"QuantidadeCarga2", "Unidade", Kind::Enum, "UnidadeMedida2", Optional},
        {"QuantidadeCarga2", "UnidadeMedida", Kind::Class, "UnidadeMedida3", Nillable},
        {"ModalRodoviario2", "Motoristas", Kind::Array, "ArrayOfMotorista2", Nillable},
        {"CTe4", "ProtocolosDePedidos", Kind::Array, "ArrayOfint", Nillable},
        {"CTe4", "SituacaoCTeSefaz", Kind::Enum, "SituacaoCTeSefaz", Optional},
        {"CTe3", "IndicadorIETomador", Kind::Enum, "IndicadorIE", Nillable},
        {"Motorista4", "tipoMotorista", Kind::Enum, "TipoMotorista", Optional},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(std::string(t.cls) + "." + t.member);
        const Member* mb = findMember(registry().cls(m, t.cls), QString::fromUtf8(t.member));
        // Stops here on a missing member, since the lines below read through the pointer.
        ASSERT_NE(mb, nullptr);
        EXPECT_EQ(mb->kind, t.kind);
        // A std::string must not be built from a null pointer, so a member without a type name is
        // compared as an empty text on both sides.
        EXPECT_EQ(mb->type ? std::string(mb->type) : std::string(), t.type ? std::string(t.type) : std::string());
        // Compared as a whole and not masked, so an additional flag on the member fails too.
        EXPECT_EQ(mb->flags, t.flags);
    }
    // The digit stays in the tables: what goes on the wire is the plain name.
    EXPECT_STREQ(registry().enumeration(m, "UnidadeMedida2").xmlName, "UnidadeMedida");
    EXPECT_STREQ(registry().array(m, "ArrayOfCTe2").xmlName, "ArrayOfCTe");

    const InterfaceDef& intf = cte::ICTeDef();
    EXPECT_EQ(intf.operations.size(), 42u);
    EXPECT_STREQ(intf.ns, "http://tempuri.org/");
    EXPECT_EQ(intf.style, Style::Document);
    EXPECT_EQ(intf.version, Version::Soap11);
    // Positions 0, 3 and 41 pin the start, an early step and the end of the 42 operations, so an
    // insertion or a swap there shows.
    EXPECT_STREQ(intf.operations.begin()[0].name, "BuscarAverbacaoCTes");
    EXPECT_STREQ(intf.operations.begin()[3].name, "BuscarCTesPorCarga");
    EXPECT_STREQ(intf.operations.begin()[41].name, "EnviarCTe");
    wcf_tables::checkOperations(m, intf, kAction, uri("SGT.WebService"));
    wcf_tables::checkNillableParams(intf);
    struct Item {
        const char* operation;
        // Counts parameters from zero: slot 1 of IntegrarCTesAnteriores is its second parameter,
        // whose items are named TokenCte.
        int slot;
        const char* itemName;
    } items[] = {{"IntegrarDadosCTesAnteriores", 1, "CTe"}, {"IntegrarCTesAnteriores", 1, "TokenCte"}, {"VerificarSituacaoCTe", 0, "string"}};
    for (const Item& i : items) {
        SCOPED_TRACE(i.operation);
        EXPECT_STREQ(operation(i.operation).params.begin()[i.slot].itemName, i.itemName);
    }
    // A parameter can live in a namespace other than the service's: here that of serialized
    // arrays, then that of streamed messages and that of an enumeration.
    EXPECT_STREQ(operation("VerificarSituacaoCTe").params.begin()[0].ns, "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    EXPECT_STREQ(operation("EnviarArquivoXMLCTe").params.begin()[0].ns, "http://schemas.microsoft.com/Message");
    EXPECT_STREQ(operation("BuscarCTesPorCarga").params.begin()[1].ns, uri("Dominio.ObjetosDeValor.Embarcador.Enumeradores").c_str());
}

TEST(WsCte, OneXmlNameInTwoNamespacesReadsAsTheTypeOfItsNamespace) {
    const Module& m = cte::module();
    struct Case {
        const char* clr;
        const char* xmlName;
        const char* type;
        // A second table name that must lead to the same class, such as CTe2 for CTe4; null for
        // the arrays and the enumeration, which have none to check.
        const char* elementClass;
    } cases[] = {
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTe", "CTe4", "CTe2"},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", "CTe3", "CTe"},
        {"Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTe", "ArrayOfCTe", nullptr},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfCTe", "ArrayOfCTe2", nullptr},
        {"Dominio.ObjetosDeValor", "Motorista", "Motorista3", "Motorista"},
        {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado", "CentroResultado3", "CentroResultado"},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", "UnidadeMedida3", "UnidadeMedida"},
        {"Dominio.Enumeradores", "UnidadeMedida", "UnidadeMedida2", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.clr) + " " + k.xmlName);
        // One lookup goes by namespace and wire name, as a reader does, the other by table name.
        // Both must end at the same definition: CTe in the WebService namespace is CTe4, in the
        // Embarcador one CTe3.
        const TypeRef byXml = registry().findXml(m, q(uri(k.clr)), QString::fromUtf8(k.xmlName));
        const TypeRef byName = registry().find(m, k.type);
        // Without this, two failed lookups would agree on three null pointers and the comparisons
        // below would pass.
        ASSERT_TRUE(byXml);
        EXPECT_EQ(byXml.cls, byName.cls);
        EXPECT_EQ(byXml.array, byName.array);
        EXPECT_EQ(byXml.enumeration, byName.enumeration);
        if (k.elementClass) {
            EXPECT_EQ(registry().find(m, k.elementClass).cls, byName.cls);
        }
    }
    // The contracts shared unchanged with the NF-e service are the NF-e module's, named here (and
    // read by their XML names there).
    const Module& nfe = soap::wsnfe::module();
    const struct {
        // The name in this module and the one in the NF-e module. The digits need not agree:
        // Empresa2 here is Empresa3 there, and Motorista4 is Motorista2.
        const char *aqui, *la;
    } compartilhados[] = {{"Pessoa2", "Pessoa2"}, {"Empresa2", "Empresa3"}, {"Veiculo2", "Veiculo2"}, {"Motorista4", "Motorista2"},
                          {"CentroResultado4", "CentroResultado2"}, {"DadosBancarios2", "DadosBancarios2"}, {"Protocolos2", "Protocolos4"}};
    for (const auto& c : compartilhados) {
        SCOPED_TRACE(c.aqui);
        // Compared by address: both names must lead to the one definition, not to two that look
        // alike. moduleOf then tells that the NF-e module owns it.
        EXPECT_EQ(&registry().cls(m, c.aqui), &registry().cls(nfe, c.la));
        EXPECT_EQ(&registry().moduleOf(registry().cls(m, c.aqui)), &nfe);
    }
    // On the wire: the CT-e a load sends is the document model, its road drivers the simple ones.
    Message rodoviario = cte::newMessage("ModalRodoviario2").set(u"Motoristas", Array{cte::newMessage("Motorista3").set(u"Nome", "Ana")});
    Message enviado = cte::newMessage("CTe3").set(u"ModalRodoviario", rodoviario).set(u"Numero", 1234);
    const QByteArray xml = writeRequest(m, cte::ICTeDef(), operation("EnviarCTe"), {enviado, 48213});
    const auto back = readRequest(m, cte::ICTeDef(), operation("EnviarCTe"), xml);
    const Message& lido = back[0].message();
    // Definitions are compared by address here as well, so a class with the same XML name from
    // another namespace would not pass.
    EXPECT_EQ(&lido.cls(), &registry().cls(m, "CTe3"));
    const Message& motorista = lido.get(u"ModalRodoviario").message().get(u"Motoristas").array()[0].message();
    // The drivers sent with a road mode are Motorista3; the vehicles of an answer have Motorista4,
    // as a later test checks.
    EXPECT_EQ(&motorista.cls(), &registry().cls(m, "Motorista3"));
    EXPECT_EQ(motorista.get(u"Nome").toString(), QStringLiteral("Ana"));
    // No mode assigned writes none of the six mode elements.
    const QByteArray semModal = writeRequest(m, cte::ICTeDef(), operation("EnviarCTe"), {cte::newMessage("CTe3").set(u"Numero", 1), 1});
    EXPECT_EQ(semModal.indexOf("Modal"), -1) << semModal.toStdString();
}

TEST(WsCte, TheFactoryUsesTheDefaultOrTheGivenAddressAndNeverFreesTheCallersObject) {
    // The ending slash must not be doubled when the service path is appended; the first two cases
    // show the joined result.
    Ajuste host("VELMO_SERVICO_NFE", "https://tms.frigorifico.com.br/");
    struct Case {
        const char* name;
        bool useWSDL;
        // Empty asks for the address built from the setting; any other text is taken as it stands.
        QString addr;
        // useWSDL decides which of these are filled: without it the url alone, with it the
        // description's address, service and port while the url stays empty.
        QString url, wsdl, service, port;
    } cases[] = {
        {"default service address", false, {}, "https://tms.frigorifico.com.br/SGT.WebService/CTe.svc", {}, {}, {}},
        {"default description address", true, {}, {}, "https://tms.frigorifico.com.br/SGT.WebService/CTe.svc?wsdl", "CTe", "BasicHttpBinding_ICTe"},
        {"the caller's address", false, "https://tms.cliente.com.br/SGT.WebService/CTe.svc", "https://tms.cliente.com.br/SGT.WebService/CTe.svc", {}, {}, {}},
        {"the caller's description", true, "http://10.0.0.7/cte?wsdl", {}, "http://10.0.0.7/cte?wsdl", "CTe", "BasicHttpBinding_ICTe"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto proxy = cte::GetICTe(k.useWSDL, k.addr);
        EXPECT_EQ(proxy->rio().url, k.url);
        EXPECT_EQ(proxy->rio().wsdlLocation, k.wsdl);
        EXPECT_EQ(proxy->rio().service, k.service);
        EXPECT_EQ(proxy->rio().port, k.port);
    }
    HttpRio rio;
    // Set on the caller's object before a proxy borrows it, so that the checks at the end can tell
    // whether it is still there.
    rio.headers = {"<Token xmlns=\"Token\">c0ffee-token-de-integracao</Token>"};
    FakeSoap peer;
    // The 502 makes each call throw, yet the peer records the request, which is all that is needed
    // here.
    peer.route("/CTe.svc", std::string(kAction) + "BuscarCTesPorCarga", {502, "<html>gateway</html>"});
    {
        // The proxy ends with this block while rio lives on; the block also leaves its url on rio.
        auto proxy = cte::GetICTe(false, q(peer.url("/CTe.svc")), &rio);
        EXPECT_EQ(&proxy->rio(), &rio);
        EXPECT_THROW(proxy->BuscarCTesPorCarga(1, cte::TipoDocumentoRetorno::Todos, 0, 1), NetError);
    }
    {
        // Without a value the variable counts as not configured, as the expected message says.
        Ajuste none("VELMO_SERVICO_NFE");
        try {
            // The caller's object is handed even to the factories that fail, so the url checked
            // further down shows that a failed one leaves it untouched.
            cte::GetICTe(false, {}, &rio);
            FAIL() << "no host configured, yet an address";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O endereço do serviço de CT-e da gestão de transportes não está configurado (VELMO_SERVICO_NFE)"));
        }
        // Takes over from the unset state in the same block. The https rule concerns the
        // configured host; an http address given by the caller was accepted in the table above.
        Ajuste plain("VELMO_SERVICO_NFE", "http://tms.frigorifico.com.br");
        try {
            cte::GetICTe(true, {}, &rio);
            FAIL() << "a plain http host passed";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O serviço de CT-e da gestão de transportes só é acessado por conexão segura: "
                                                  "VELMO_SERVICO_NFE deve começar por https:// (http://tms.frigorifico.com.br)"));
        }
    }
    // Still the caller's, whole, with its header: it carries another call, and the log hides the token.
    EXPECT_EQ(rio.url, q(peer.url("/CTe.svc")));
    EXPECT_THROW(rio.call(cte::module(), cte::ICTeDef(), operation("BuscarCTesPorCarga"), {1, EnumValue{3}, 0, 1}), NetError);
    const auto rq = peer.requests();
    // One request from the proxy and one from the direct call; the two failed factories sent
    // nothing.
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_NE(rq[1].body.find("c0ffee-token-de-integracao"), std::string::npos);
    EXPECT_EQ(rio.log().indexOf(QStringLiteral("c0ffee-token-de-integracao")), -1) << rio.log().toStdString();
}

TEST(WsCte, TheLoadsCTeAreAskedByTheGoldenRequestAndReadWhole) {
    // The text has an entity, accented letters and a carriage return at its end. If an escape were
    // undone twice or the line end normalised, the comparison with XML() below would fail.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">"
                                 "<CTe><infCte Id=\"CTe35261211222333000181570010000012341000012345\"><ide><natOp>PRESTAÇÃO &amp; SERVIÇO</natOp>"
                                 "</ide></infCte></CTe></cteProc>\r\n");
    QByteArray pdfBytes("%PDF-1.4\n\x00\xff\xfe binário", 26);
    const QString pdf = QString::fromLatin1(pdfBytes.toBase64());
    // The document is escaped before it is put into the answer, since it becomes the text of an
    // element. The PDF goes in as Base64, whose alphabet needs no escaping.
    std::string answer = substituted(FakeSoap::golden("cte_cargas_resposta.xml"), "{{xml}}", xmlEscaped(xml));
    answer = substituted(answer, "{{pdf}}", pdf.toStdString());
    FakeSoap peer;
    peer.route("/CTe.svc", std::string(kAction) + "BuscarCTesPorCarga", {200, answer});
    auto proxy = cte::GetICTe(false, q(peer.url("/CTe.svc")));

    const auto r = proxy->BuscarCTesPorCarga(48213, cte::TipoDocumentoRetorno::Todos, 0, 3);
    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(rq[0].action, "http://tempuri.org/ICTe/BuscarCTesPorCarga");
    EXPECT_EQ(FakeSoap::canonical(rq[0].body), FakeSoap::canonical(FakeSoap::golden("cte_cargas_pedido.xml"))) << rq[0].body;

    EXPECT_EQ(r.CodigoMensagem(), 200);
    EXPECT_EQ(r.Mensagem(), QString());
    // The message is present but empty, which the comparison before it cannot show, as a missing
    // text would compare equal.
    EXPECT_TRUE(r.envelope.isStored(u"Mensagem"));
    EXPECT_TRUE(r.Status());
    EXPECT_EQ(r.NumeroTotalDeRegistro(), 3);
    const std::vector<cte::CTe4> ctes = r.Itens();
    ASSERT_EQ(ctes.size(), 3u);
    struct Expected {
        qint32 numero, serie;
        std::optional<qint32> protocolo;
        // Optional because 0 is a real ordinal, Autorizada: the first CT-e has it, while the
        // second has no status at all.
        std::optional<int> situacao;
        // Kept apart from the number of documents: the second CT-e has no list and the third has
        // an empty one, and both give a size of 0.
        bool documentosStored;
        size_t documentos;
    } expected[] = {
        {1234, 1, 771, 0, true, 1},
        {1235, 1, std::nullopt, std::nullopt, false, 0},
        {1236, 2, 773, 1, true, 0},
    };
    for (size_t i = 0; i < ctes.size(); ++i) {
        SCOPED_TRACE("CT-e " + std::to_string(i + 1));
        const cte::CTe4& c = ctes[i];
        // The items must be the WebService form of the CT-e, not the Embarcador one that goes by
        // the same XML name.
        EXPECT_EQ(&c.record.cls(), &registry().cls(cte::module(), "CTe4"));
        EXPECT_EQ(c.Numero(), expected[i].numero);
        EXPECT_EQ(c.Serie(), expected[i].serie);
        // Gives the first entry of ProtocolosDePedidos, or no value where the list is missing, as
        // for the second CT-e.
        EXPECT_EQ(c.PrimeiroProtocoloDePedido(), expected[i].protocolo);
        EXPECT_EQ(c.SituacaoCTeSefaz(), expected[i].situacao);
        EXPECT_EQ(c.record.isStored(u"SituacaoCTeSefaz"), expected[i].situacao.has_value());
        EXPECT_EQ(c.record.isStored(u"Documentos"), expected[i].documentosStored);
        EXPECT_EQ(c.record.get(u"Documentos").array().size(), expected[i].documentos);
        EXPECT_EQ(c.record.isStored(u"ProtocolosDePedidos"), expected[i].protocolo.has_value());
    }
    // Reading a list that is not stored gives an empty array, so a caller can walk it without
    // asking first.
    EXPECT_TRUE(ctes[1].record.get(u"ProtocolosDePedidos").array().empty());
    EXPECT_EQ(ctes[0].Chave(), QStringLiteral("35261211222333000181570010000012341000012345"));
    EXPECT_EQ(ctes[0].DataEmissao(), QStringLiteral("17/12/2026 06:58:12"));
    EXPECT_EQ(ctes[0].XML(), xml);
    EXPECT_EQ(ctes[0].PDF(), pdf);
    // PDF() hands over the Base64 text as received; decoding it is left to the caller.
    EXPECT_EQ(QByteArray::fromBase64(ctes[0].PDF().toLatin1()), pdfBytes);
    EXPECT_EQ(ctes[1].XML(), QString());
    const Message& veiculo = ctes[0].record.get(u"Veiculo").message();
    const Array& reboques = veiculo.get(u"Reboques").array();
    // Ends the test on another size, as the next line indexes the second trailer.
    ASSERT_EQ(reboques.size(), 2u);
    EXPECT_EQ(reboques[1].message().get(u"Motoristas").array()[0].message().get(u"Nome").toString(), QStringLiteral("Antônio Souza"));
    EXPECT_EQ(&reboques[0].message().get(u"Motoristas").array()[0].message().cls(), &registry().cls(cte::module(), "Motorista4"));
}

// Found by fuzzing: a nil item of the page stopped the reading with an error the caller did not expect.
TEST(WsCte, ANilCTeOfThePageIsSkipped) {
    // The marks for the document and the PDF stay in the answer as ordinary text, since this test
    // looks at neither.
    std::string answer = FakeSoap::golden("cte_cargas_resposta.xml");
    // The mark's first occurrence is the page's first CT-e, so the nil item comes before the three
    // real ones.
    answer = substituted(answer, "<b:CTe>", "<b:CTe i:nil=\"true\"/><b:CTe>");
    const Value r = readResponse(cte::module(), cte::ICTeDef(), operation("BuscarCTesPorCarga"), QByteArray::fromStdString(answer));
    // The untyped message keeps the nil item, hence 4. Itens() below leaves it out and gives 3,
    // starting with number 1234.
    ASSERT_EQ(r.message().get(u"Objeto").message().get(u"Itens").array().size(), 4u);
    const cte::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 pagina{r.message()};
    const std::vector<cte::CTe4> ctes = pagina.Itens();
    ASSERT_EQ(ctes.size(), 3u);
    EXPECT_EQ(ctes[0].Numero(), 1234);
}

TEST(WsCte, EnvelopesComeAsTheServiceSentThem) {
    // An answer with code, message and status but no Objeto element.
    const std::string vazio =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><EnviarCTeResponse xmlns=\"http://tempuri.org/\">"
        "<EnviarCTeResult xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\">"
        "<a:CodigoMensagem>300</a:CodigoMensagem><a:Mensagem>Carga não encontrada</a:Mensagem><a:Status>true</a:Status>"
        "</EnviarCTeResult></EnviarCTeResponse></s:Body></s:Envelope>";
    const Value r = readResponse(cte::module(), cte::ICTeDef(), operation("EnviarCTe"), QByteArray::fromStdString(vazio));
    const Message& envelope = r.message();
    EXPECT_EQ(&envelope.cls(), &registry().cls(cte::module(), "RetornoOfboolean2"));
    EXPECT_FALSE(envelope.isStored(u"Objeto"));
    // A missing boolean reads as false, so isStored is what tells it from a false that was sent.
    EXPECT_FALSE(envelope.get(u"Objeto").toBool());
    // A failure code beside a true status reaches the caller as it came: the caller judges it.
    for (const char* codigo : {"300", "-1"}) {
        SCOPED_TRACE(codigo);
        // The brackets around the number tie the mark to the element's text, so no other 300 in
        // the envelope could be hit.
        const std::string texto = substituted(vazio, ">300<", std::string(">") + codigo + "<");
        // The common envelope type reads code, status and message without knowing what the answer
        // carries.
        const soap::sgt::Envelope e{readResponse(cte::module(), cte::ICTeDef(), operation("EnviarCTe"), QByteArray::fromStdString(texto)).message()};
        EXPECT_EQ(e.CodigoMensagem(), std::atoi(codigo));
        EXPECT_TRUE(e.Status());
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Carga não encontrada"));
    }

    // A page envelope without a page: no CT-e, no total, the code as sent.
    std::string semPagina = vazio;
    // Each name is listed twice, for the opening and the closing tag, as one call replaces one
    // occurrence. The first nine characters, EnviarCTe, give way to the other operation's name:
    // EnviarCTeResult becomes BuscarCTesPorCargaResult.
    for (const char* mark : {"EnviarCTeResponse", "EnviarCTeResponse", "EnviarCTeResult", "EnviarCTeResult"})
        semPagina = substituted(semPagina, mark, std::string(mark).replace(0, 9, "BuscarCTesPorCarga"));
    FakeSoap semObjeto;
    semObjeto.route("/CTe.svc", std::string(kAction) + "BuscarCTesPorCarga", {200, semPagina});
    const auto pagina = cte::GetICTe(false, q(semObjeto.url("/CTe.svc")))->BuscarCTesPorCarga(9, cte::TipoDocumentoRetorno::Nenhum, 0, 1);
    EXPECT_EQ(pagina.CodigoMensagem(), 300);
    EXPECT_TRUE(pagina.Status());
    // The typed accessors take a missing page for an empty one: no items and a total of 0, without
    // an error.
    EXPECT_TRUE(pagina.Itens().empty());
    EXPECT_EQ(pagina.NumeroTotalDeRegistro(), 0);
    // The enumeration travels by its name and not by its ordinal.
    EXPECT_NE(semObjeto.requests()[0].body.find(">Nenhum</tipoDocumentoRetorno>"), std::string::npos);
}

TEST(WsCte, FullySetRecordsAreWrittenAndReadBackEqual) {
    Message veiculo = filled("Veiculo2", 1);
    // A trailer is a Veiculo2 like the vehicle that pulls it, so this also covers a type nested in
    // itself.
    Message reboque = cte::newMessage("Veiculo2").set(u"Placa", "REB1A11").set(u"Motoristas", Array{filled("Motorista4", 1)});
    veiculo.set(u"Reboques", Array{reboque, reboque});
    Message pessoa = filled("Pessoa2", 1);
    Message banco = filled("DadosBancarios2", 1);
    // Pessoa2 holds DadosBancarios2, which holds a Pessoa2 again. The inner one is filled with
    // depth 0 and then placed by hand, so the case has one full turn of that loop and ends there.
    banco.set(u"PortadorConta", filled("Pessoa2", 0));
    pessoa.set(u"DadosBancarios", banco);
    struct Case {
        const char* name;
        const char* operation;
        std::vector<Value> args;
    } cases[] = {
        {"CTe3 with its modes", "EnviarCTe", {filled("CTe3", 2), 48213}},
        {"CTe3 in a list", "IntegrarDadosCTesAnteriores", {filled("Protocolos2", 1), Array{filled("CTe3", 1), cte::newMessage("CTe3")}}},
        {"DadosAverbacao2", "EnviarDadosAverbacao", {filled("DadosAverbacao2", 2), QStringLiteral("C-1"), QStringLiteral(""), Value()}},
        {"CCe2", "EnviarCCe", {filled("CCe2", 2)}},
        {"Pessoa2 nesting DadosBancarios2", "IntegrarCTesAnteriores", {cte::newMessage("Protocolos2").set(u"Destinatario", pessoa), Array{filled("TokenCte2", 0)}}},
        {"keys to check", "VerificarSituacaoCTe", {Value{Array{QStringLiteral("3526"), QStringLiteral("")}}}},
        {"the XML stream", "EnviarArquivoXMLCTe", {QByteArray("<cteProc/>\x00\xff", 12)}},
        {"payment return", "RetornarIntegracaoPagamento", {filled("RetornoIntegracaoPagamento2", 0)}},
        {"vehicle with trailers and drivers", "EnviarCTe",
         {cte::newMessage("CTe3").set(u"ModalRodoviario", cte::newMessage("ModalRodoviario2").set(u"Veiculos", Array{veiculo})), 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QByteArray xml = writeRequest(cte::module(), cte::ICTeDef(), operation(k.operation), k.args);
        const auto back = readRequest(cte::module(), cte::ICTeDef(), operation(k.operation), xml);
        // The sizes must agree before k.args is indexed by the positions of what was read.
        ASSERT_EQ(back.size(), k.args.size());
        // Equality is asked of whole values. An empty text, an unset Value and a stream with a
        // zero byte in it are among the arguments that must come back as they were given.
        for (size_t i = 0; i < back.size(); ++i) EXPECT_TRUE(back[i] == k.args[i]) << "argument " << i;
    }
    // The answers too: a page of CT-e as the service would send it.
    Message pagina = cte::newMessage("PaginacaoOfCTepIzbOyUQ2").set(u"Itens", Array{filled("CTe4", 2), filled("CTe4", 0)}).set(u"NumeroTotalDeRegistro", 2);
    // Objeto is set after the filling, so the page built above is the one in the envelope.
    Message envelope = filled("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", 0).set(u"Objeto", pagina);
    const Operation& porCarga = operation("BuscarCTesPorCarga");
    const Value lido = readResponse(cte::module(), cte::ICTeDef(), porCarga, writeResponse(cte::module(), cte::ICTeDef(), porCarga, envelope));
    EXPECT_TRUE(lido == Value(envelope));
}

TEST(WsCte, MembersGoInTheirWireOrderAndTypes) {
    Message protocolo = cte::newMessage("Protocolos2");
    // Set in the reverse of the wire order, with the order's number first and Remetente last, so
    // the positions checked below can come from the table alone.
    protocolo.set(u"protocoloIntegracaoPedido", 77).set(u"protocoloIntegracaoCarga", 48213).set(u"Remetente", cte::newMessage("Pessoa2").set(u"CPFCNPJ", "11222333000181"));
    const QByteArray integrar = writeRequest(cte::module(), cte::ICTeDef(), operation("IntegrarCTesAnteriores"), {protocolo, Array{}});
    // The names are searched without their prefix, so the check does not depend on the one the
    // writer picks.
    const qsizetype remetente = integrar.indexOf("Remetente>"), carga = integrar.indexOf("protocoloIntegracaoCarga>48213<"),
                    pedido = integrar.indexOf("protocoloIntegracaoPedido>77<");
    // Must come before the comparisons: a missing Remetente would be at -1, which is less than any
    // found position, and the order check would pass.
    EXPECT_NE(remetente, -1) << integrar.toStdString();
    EXPECT_LT(remetente, carga);
    EXPECT_LT(carga, pedido);

    // Kept in a double, yet it has to be written with its fourteen digits, without exponent or
    // decimal point.
    Message substituicao = cte::newMessage("CTeSubstituicao2").set(u"Emitente", 11222333000181.0);
    // 9007199254740993 is 2 to the 53rd plus 1, which a double cannot hold: a detour through one
    // would give an even neighbour such as 9007199254740992. The unset Value on NumeroMinuta asks
    // for an explicit nil.
    Message aereo = cte::newMessage("ModalAereo2").set(u"NumeroMinuta", Value()).set(u"NumeroOperacionalConhecimentoAereo", qint64(9007199254740993LL));
    Message enviado = cte::newMessage("CTe3").set(u"CTeSubstituicao", substituicao).set(u"ModalAereo", aereo);
    const QByteArray xml = writeRequest(cte::module(), cte::ICTeDef(), operation("EnviarCTe"), {enviado, 1});
    const std::string text = xml.toStdString();
    EXPECT_NE(text.find("Emitente>11222333000181<"), std::string::npos) << text;
    EXPECT_NE(text.find("NumeroOperacionalConhecimentoAereo>9007199254740993<"), std::string::npos) << text;
    EXPECT_NE(text.find("NumeroMinuta xsi:nil=\"true\"/>"), std::string::npos) << text;
    const Message back = readRequest(cte::module(), cte::ICTeDef(), operation("EnviarCTe"), xml)[0].message();
    EXPECT_EQ(back.get(u"CTeSubstituicao").message().get(u"Emitente").toDouble(), 11222333000181.0);
    const Message& aereoLido = back.get(u"ModalAereo").message();
    // Three states are kept apart: a nil member is stored and nil, an empty text is stored and not
    // nil, and a member that was never set is not stored.
    EXPECT_TRUE(aereoLido.isStored(u"NumeroMinuta"));
    EXPECT_TRUE(aereoLido.get(u"NumeroMinuta").isNil());
    EXPECT_EQ(aereoLido.get(u"NumeroOperacionalConhecimentoAereo").toInt(), 9007199254740993LL);
    // An empty text is present and written empty; a record with nothing set is an empty element.
    const QByteArray vazio = writeRequest(cte::module(), cte::ICTeDef(), operation("EnviarCTe"),
                                          {cte::newMessage("CTe3").set(u"Serie", "").set(u"Duplicata", cte::newMessage("Duplicata2")), 1});
    const Message vazioLido = readRequest(cte::module(), cte::ICTeDef(), operation("EnviarCTe"), vazio)[0].message();
    EXPECT_TRUE(vazioLido.isStored(u"Serie"));
    EXPECT_FALSE(vazioLido.get(u"Serie").isNil());
    EXPECT_TRUE(vazioLido.isStored(u"Duplicata"));
    // Numero was not set, so it was not written and does not appear on reading.
    EXPECT_FALSE(vazioLido.isStored(u"Numero"));
}

TEST(WsCte, EveryEnumerationGoesByItsNamesBothWays) {
    // Samples by table name, each with an ordinal and its name. An entry is erased when its
    // enumeration comes by, so an empty map at the end shows that none was missed.
    std::map<std::string, std::pair<int, std::string>> spot = {
        {"TipoContaBanco", {2, "Poupança"}},      {"TipoEmbarcacao", {50, "LançamentoDeLinhas"}}, {"StatusAverbacaoCTe", {7, "Todos"}},
        {"StatusMDFe", {0, "Todos"}},             {"TipoDocumentoRetorno", {3, "Todos"}},         {"UnidadeMedida2", {6, "M3_ST"}},
        {"TipoSeguro", {5, "Tomador_Servico"}},   {"SituacaoCTeSefaz", {0, "Autorizada"}},        {"TipoPagamento", {1, "A_Pagar"}},
    };
    size_t values = 0;
    for (const EnumDef* known : wcf_tables::knownTypes(cte::module(), &soap::wsnfe::module()).enums) {
        const EnumDef& e = *known;
        SCOPED_TRACE(e.name);
        // The one enumeration whose table name has an added digit, because a class in another
        // namespace also goes by UnidadeMedida on the wire. strcmp is needed as the names are C
        // strings, which != would compare by address.
        if (std::strcmp(e.name, "UnidadeMedida2") != 0) {
            EXPECT_STREQ(e.name, e.xmlName);
        }
        for (int i = 0; i < int(e.values.size()); ++i) {
            const QString name = enumName(e, i);
            // The way there and back for each value. A name that occurred twice in an enumeration
            // would lead to one ordinal and fail for the other.
            EXPECT_EQ(enumOrdinal(e, name), i) << name.toStdString();
            ++values;
        }
        if (auto it = spot.find(e.name); it != spot.end()) {
            EXPECT_EQ(enumName(e, it->second.first), QString::fromStdString(it->second.second));
            EXPECT_EQ(enumOrdinal(e, QString::fromStdString(it->second.second)), it->second.first);
            // Nothing reads the iterator after this, since erasing makes it invalid.
            spot.erase(it);
        }
        // An unknown name gives -1 and does not throw, so a caller has to check the result before
        // using it as an index.
        EXPECT_EQ(enumOrdinal(e, u"ValorQueNaoExiste"), -1);
    }
    EXPECT_TRUE(spot.empty());
    // The total over the 62 enumerations, so a value added or lost anywhere shows even where no
    // sample looks.
    EXPECT_EQ(values, 411u);
    EXPECT_EQ(registry().enumeration(cte::module(), "TipoEmbarcacao").values.size(), 56u);
    const EnumDef& componente = registry().enumeration(cte::module(), "TipoComponenteFrete");
    QStringList nomes;
    for (int i = 0; i < int(componente.values.size()); ++i) nomes << enumName(componente, i);
    // The joined names pin the order of this enumeration, and with it the ordinal of each value.
    EXPECT_EQ(nomes.join(u' '), QStringLiteral("TODOS ICMS PEDAGIO DESCARGA FRETE ADVALOREM ISS OUTROS ValorKM ValorKMExcedente CLIENTE PISCONFIS INCONSISTENTE"));
    const EnumDef& retorno = registry().enumeration(cte::module(), "TipoDocumentoRetorno");
    // The C++ enumeration is cast to an int that serves as the table's ordinal, so its values must
    // follow the table's order.
    for (auto [tipo, nome] : {std::pair{cte::TipoDocumentoRetorno::Nenhum, "Nenhum"}, {cte::TipoDocumentoRetorno::PDF, "PDF"},
                              {cte::TipoDocumentoRetorno::XML, "XML"}, {cte::TipoDocumentoRetorno::Todos, "Todos"}})
        EXPECT_EQ(enumName(retorno, int(tipo)), QString::fromUtf8(nome));

    // "Poupança" goes as the UTF-8 bytes of its cedilla and comes back as ordinal 2.
    Message banco = cte::newMessage("DadosBancarios2").set(u"TipoContaBanco", EnumValue{2});
    Message protocolo = cte::newMessage("Protocolos2").set(u"Destinatario", cte::newMessage("Pessoa2").set(u"DadosBancarios", banco));
    const QByteArray xml = writeRequest(cte::module(), cte::ICTeDef(), operation("IntegrarCTesAnteriores"), {protocolo, Array{}});
    // The literal is split after the second escape because the letter a is a hexadecimal digit and
    // would otherwise be read as part of it.
    EXPECT_NE(xml.indexOf("TipoContaBanco>Poupan\xc3\xa7" "a<"), -1) << xml.toStdString();
    const auto back = readRequest(cte::module(), cte::ICTeDef(), operation("IntegrarCTesAnteriores"), xml);
    EXPECT_EQ(back[0].message().get(u"Destinatario").message().get(u"DadosBancarios").message().get(u"TipoContaBanco").toEnum(), 2);
}

}  // namespace cte_test
