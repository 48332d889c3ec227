/*
 * Checks the NF-e client from its contract tables up to complete calls. The tables are counted and
 * looked up by name and by namespace, then used to write messages and read them back, and finally
 * driven through the service object against a fake peer that records each request. Round trips
 * show that writer and reader agree with each other, while golden files tie them to a fixed wire
 * form, so both kinds of check are needed. Error cases are made by altering one piece of a golden
 * text and expecting a NetError. The host comes from a setting held by a scoped object, so the
 * order of those objects within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "soap/WSNFe/WSNFe.h"
#include "soap/WcfTables.h"

using namespace soap::wsnfe;
using namespace platform::net::soap;
using platform::net::NetError;
using fakes::FakeSoap;
using fixtures::Ajuste;

namespace {

constexpr const char* kDc = "http://schemas.datacontract.org/2004/07/";
constexpr const char* kNfeAction = "http://tempuri.org/INFe/";

QString qstr(const std::string& s) { return QString::fromStdString(s); }
std::string uri(const char* clr) { return std::string(kDc) + clr; }

// Looks the operation up by name and throws when there is none, so a typo in a test reports the
// name rather than passing a null reference on to the writer.
const Operation& op(const char* name) {
    const Operation* o = findOperation(INFeDef(), QString::fromUtf8(name));
    if (!o) throw std::logic_error(std::string("no operation ") + name);
    return *o;
}

Registry& reg() { return Registry::instance(); }

Message filled(const char* cls, int depth) { return wcf_tables::filled(soap::wsnfe::module(), cls, depth); }

// Writes the arguments as a request and reads that request back through the same tables. A mistake
// made alike in both directions would cancel out here, so this proves agreement and not the exact
// form on the wire.
std::vector<Value> roundTrip(const char* operation, const std::vector<Value>& args) {
    const QByteArray xml = writeRequest(soap::wsnfe::module(), INFeDef(), op(operation), args);
    return readRequest(soap::wsnfe::module(), INFeDef(), op(operation), xml);
}

// Adds whole det items until the text has at least the given size, then closes the tags, so the
// result is somewhat longer than asked. Items count from 1: the first has nItem 1 and cProd 7001.
// A size below the length of the header gives a document without items.
QByteArray nfeXml(qsizetype size) {
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe>";
    for (int i = 1; x.size() < size; ++i)
        x += "<det nItem=\"" + QByteArray::number(i) + "\"><prod><cProd>" + QByteArray::number(7000 + i) +
             "</cProd><xProd>CARNE BOVINA DESOSSADA RESFRIADA &amp; EMBALADA</xProd><qCom>25.4300</qCom></prod></det>";
    return x + "</infNFe></NFe></nfeProc>";
}

// Replaces the first occurrence only. A missing mark throws, because a test for refused input
// would otherwise run on the unaltered text and report the wrong cause.
std::string replaced(std::string text, const std::string& mark, const std::string& by) {
    const size_t p = text.find(mark);
    if (p == std::string::npos) throw std::logic_error("mark missing: " + mark);
    return text.replace(p, mark.size(), by);
}

}  // namespace

TEST(WsNfe, TheTablesHaveTheServiceCountsOrderAndNames) {
    const Module& m = soap::wsnfe::module();
    ASSERT_TRUE(reg().contains(m));
    // These totals tie in with later checks: the 50 enumerations split by namespace into 40, 9 and
    // 1 below, and the 87 aliases match the 87 classes one for one in number.
    EXPECT_EQ(m.classes.size(), 87u);
    EXPECT_EQ(m.arrays.size(), 30u);
    EXPECT_EQ(m.enums.size(), 50u);
    EXPECT_EQ(m.aliases.size(), 87u);
    const wcf_tables::Counts n = wcf_tables::checkClasses(m);
    EXPECT_EQ(n.properties, 904u);
    EXPECT_EQ(n.nillableValues, 25u);
    EXPECT_EQ(n.arrayMembers, 32u);
    // The ten result envelopes and five pages.
    EXPECT_EQ(std::count_if(m.classes.begin(), m.classes.end(), [](const ClassDef& c) { return c.ns == uri("SGT.WebService"); }), 15);
    // operator[] starts a missing namespace at 0, so a renamed one shows up below as 0 against the
    // expected count instead of as a lookup failure.
    std::map<std::string, int> enumsByNs;
    for (const EnumDef& e : m.enums) ++enumsByNs[e.ns];
    EXPECT_EQ(enumsByNs[uri("Dominio.ObjetosDeValor.Embarcador.Enumeradores")], 40);
    EXPECT_EQ(enumsByNs[uri("Dominio.Enumeradores")], 9);
    EXPECT_EQ(enumsByNs[uri("Dominio.ObjetosDeValor.Enumerador")], 1);

    const InterfaceDef& intf = INFeDef();
    EXPECT_EQ(intf.operations.size(), 34u);
    EXPECT_STREQ(intf.ns, "http://tempuri.org/");
    EXPECT_STREQ(intf.operations.begin()[0].name, "BuscarNotasFiscaisVinculadas");
    EXPECT_STREQ(intf.operations.begin()[33].name, "VincularNotaFiscal");
    wcf_tables::checkOperations(m, intf, kNfeAction, uri("SGT.WebService"));
    wcf_tables::checkNillableParams(intf);
    const Operation& coleta = op("EnvioNFeColeta");
    // Index 3 is the fourth parameter. For an array parameter, ns is the namespace of its content
    // and itemName the element written for each entry; both must match what the service expects.
    EXPECT_STREQ(coleta.params.begin()[3].ns, "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    EXPECT_STREQ(coleta.params.begin()[3].itemName, "string");
    EXPECT_STREQ(op("EnviarArquivoXMLNFe").params.begin()[0].ns, "http://schemas.microsoft.com/Message");
    EXPECT_STREQ(op("IntegrarNotasFiscais").params.begin()[1].itemName, "TokenNF");
}

TEST(WsNfe, OneXmlNameInTwoNamespacesReadsAsTheTypeOfItsNamespace) {
    const Module& m = soap::wsnfe::module();
    struct Case {
        const char* clr;
        const char* xmlName;
        const char* type;
        const char* elementClass;
    } cases[] = {
        {"Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", "NotaFiscal4", "NotaFiscal2"},
        {"Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal", "NotaFiscal3", "NotaFiscal"},
        {"Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscal", "ArrayOfNotaFiscal", nullptr},
        {"Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfNotaFiscal", "ArrayOfNotaFiscal2", nullptr},
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", "Empresa3", "Empresa"},
        {"Dominio.ObjetosDeValor", "Empresa", "Empresa4", "Empresa2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.clr) + " " + k.xmlName);
        const TypeRef byXml = reg().findXml(m, qstr(uri(k.clr)), QString::fromUtf8(k.xmlName));
        const TypeRef byName = reg().find(m, k.type);
        // Without this, a failed lookup could go on to compare empty references below.
        ASSERT_TRUE(byXml);
        // The class and the array definition are both compared by address, so the same two lines
        // serve the class rows and the ArrayOf rows.
        EXPECT_EQ(byXml.cls, byName.cls);
        EXPECT_EQ(byXml.array, byName.array);
        // Array rows have a null elementClass and skip this. For the others, the second name must
        // reach the same definition as the first.
        if (k.elementClass) EXPECT_EQ(reg().find(m, k.elementClass).cls, byName.cls);
    }
    // In their contexts on the wire: the order's notes are the load's notes, the page's the NF-e notes.
    Message pedido = newMessage("Pedido2");
    // NotaFiscal3 is the load's note, the type the order's array takes. The wire shows only the
    // name NotaFiscal, so the reader has to choose the class from the namespace, which the last
    // line of this test checks by address.
    pedido.set(u"NotasFiscais", Array{newMessage("NotaFiscal3").set(u"Chave", "3526")});
    const QByteArray xml = writeRequest(m, INFeDef(), op("IntegrarNotaFiscalPorPedido"), {pedido, TokenNF2("t")});
    EXPECT_NE(xml.indexOf("<NS1:NotaFiscal><NS1:Chave>3526</NS1:Chave></NS1:NotaFiscal>"), -1) << xml.toStdString();
    const auto back = readRequest(m, INFeDef(), op("IntegrarNotaFiscalPorPedido"), xml);
    EXPECT_EQ(&back[0].message().get(u"NotasFiscais").array()[0].message().cls(), &reg().cls(m, "NotaFiscal3"));
}

TEST(WsNfe, TheFactoryUsesTheDefaultOrTheGivenAddressAndNeverFreesTheCallersObject) {
    // The trailing slash is deliberate input: the default addresses below must still have a single
    // slash before SGT.WebService. A given address, by contrast, keeps even its double slash.
    Ajuste host("VELMO_SERVICO_NFE", "https://tms.frigorifico.com.br/");
    wcf_tables::checkFactory([](bool useWSDL, const QString& addr) { return GetINFe(useWSDL, addr); }, {
        {"default service address", false, {}, "https://tms.frigorifico.com.br/SGT.WebService/NFe.svc", {}, {}, {}},
        {"default description address", true, {}, {}, "https://tms.frigorifico.com.br/SGT.WebService/NFe.svc?wsdl", "NFe", "BasicHttpBinding_INFe"},
        {"given address", false, "http://10.0.0.7:8080/SGT.WebService//NFe.svc", "http://10.0.0.7:8080/SGT.WebService//NFe.svc", {}, {}, {}},
        {"given description", true, "http://10.0.0.7/x?wsdl", {}, "http://10.0.0.7/x?wsdl", "NFe", "BasicHttpBinding_INFe"},
    });
    // Lives in the outer scope so that it can be inspected and used again once the service object
    // of the inner block is gone.
    HttpRio rio;
    FakeSoap peer;
    peer.route("/NFe.svc", std::string(kNfeAction) + "EnviarArquivoXMLNFe", {502, "<html>gateway</html>"});
    {
        auto nfe = GetINFe(false, qstr(peer.url("/NFe.svc")), &rio);
        EXPECT_EQ(&nfe->rio(), &rio);
        EXPECT_THROW(nfe->EnviarArquivoXMLNFe("<NFe/>"), NetError);
    }
    {
        // Hides the configured host until this block ends. The plain-http setting that follows is
        // stacked on top of it and, as a local, is undone first.
        Ajuste none("VELMO_SERVICO_NFE");
        try {
            GetINFe(false, {}, &rio);
            FAIL() << "no host configured, yet an address";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O endereço do serviço de NF-e da gestão de transportes não está configurado (VELMO_SERVICO_NFE)"));
        }
        Ajuste plain("VELMO_SERVICO_NFE", "http://tms.frigorifico.com.br");
        try {
            // The https rule concerns the configured host: a plain http address given by the
            // caller is accepted in the rows above, while the same scheme in the setting is
            // refused with the offending value quoted.
            GetINFe(true, {}, &rio);
            FAIL() << "a plain http host passed";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O serviço de NF-e da gestão de transportes só é acessado por conexão segura: "
                                                  "VELMO_SERVICO_NFE deve começar por https:// (http://tms.frigorifico.com.br)"));
        }
    }
    // Still the caller's, whole: it carries another call.
    EXPECT_EQ(rio.url, qstr(peer.url("/NFe.svc")));
    // The peer still answers 502, so a NetError is the expected outcome. The request being sent at
    // all is what shows the object works, and the count below confirms it.
    EXPECT_THROW(rio.call(soap::wsnfe::module(), INFeDef(), op("EnviarArquivoXMLNFe"), {QByteArray("x")}), NetError);
    // One request through the service object and one made directly on the rio; the two refused
    // factory calls reached no network.
    EXPECT_EQ(peer.requests().size(), 2u);
}

TEST(WsNfe, TheUploadAndTheIntegrationSendTheGoldenRequestsAndReadTheWcfAnswers) {
    // A size of 2 MiB makes the upload a large one: in base64 it grows by a third, to about 2.8
    // million characters.
    const QByteArray arquivo = nfeXml(2 * 1024 * 1024);
    FakeSoap peer;
    peer.route("/NFe.svc", std::string(kNfeAction) + "EnviarArquivoXMLNFe", {200, FakeSoap::golden("nfe_enviar_arquivo_resposta.xml")});
    peer.route("/NFe.svc", std::string(kNfeAction) + "IntegrarNotasFiscais", {200, FakeSoap::golden("nfe_integrar_notas_resposta.xml")});
    auto nfe = GetINFe(false, qstr(peer.url("/NFe.svc")));

    const RetornoOfstring2 envio = nfe->EnviarArquivoXMLNFe(arquivo);
    EXPECT_EQ(envio.CodigoMensagem(), 200);
    EXPECT_EQ(envio.Objeto(), QStringLiteral("9f3c2a71-5d0e-4b8e-a1c4-2f7d9e6b0c55"));
    EXPECT_TRUE(envio.Status());
    // Separates the three states a member can have: sent with a value (Status), sent as nil
    // (Mensagem) and not sent (DataRetorno). isStored is true for the first two, and isNil tells
    // them apart.
    EXPECT_TRUE(envio.envelope.isStored(u"CodigoMensagem"));
    EXPECT_TRUE(envio.envelope.isStored(u"Objeto"));
    EXPECT_TRUE(envio.envelope.isStored(u"Status"));
    EXPECT_FALSE(envio.envelope.isStored(u"DataRetorno"));
    // A nil message arrives as a member present without value.
    EXPECT_TRUE(envio.envelope.isStored(u"Mensagem"));
    EXPECT_TRUE(envio.envelope.get(u"Mensagem").isNil());
    // The accessor flattens nil to an empty string, so code that must know the difference has to
    // ask the envelope.
    EXPECT_EQ(envio.Mensagem(), QString());

    // The token is the Objeto of the upload's answer, which is why the upload comes first. The
    // golden request for this call therefore contains the identifier that the first golden answer
    // returns.
    const RetornoOfboolean2 integracao = nfe->IntegrarNotasFiscais(Protocolos4(48213, 0), {TokenNF2(envio.Objeto())});
    EXPECT_EQ(integracao.CodigoMensagem(), 201);
    EXPECT_EQ(integracao.Mensagem(), QStringLiteral("Notas vinculadas à carga"));
    EXPECT_EQ(integracao.DataRetorno(), QStringLiteral("17/12/2026 06:41:07"));
    // Objeto and Status differ in this answer, so an accessor that read the wrong one of the two
    // booleans would be caught.
    EXPECT_TRUE(integracao.Objeto());
    EXPECT_FALSE(integracao.Status());

    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(rq[0].action, "http://tempuri.org/INFe/EnviarArquivoXMLNFe");
    EXPECT_EQ(rq[1].action, "http://tempuri.org/INFe/IntegrarNotasFiscais");
    EXPECT_EQ(rq[0].contentType, "text/xml; charset=utf-8");
    // The golden file holds a mark where the content goes. The base64 text of the generated
    // document is put in its place, so the expected envelope follows the size chosen above.
    const std::string upload = replaced(FakeSoap::golden("nfe_enviar_arquivo_pedido.xml"), "{{arquivo}}", arquivo.toBase64().toStdString());
    EXPECT_EQ(FakeSoap::canonical(rq[0].body), FakeSoap::canonical(upload));
    EXPECT_EQ(FakeSoap::canonical(rq[1].body), FakeSoap::canonical(FakeSoap::golden("nfe_integrar_notas_pedido.xml"))) << rq[1].body;
    // Decodes the recorded body again and compares raw bytes, which shows that the content
    // survived base64 and not just that two envelopes look alike.
    EXPECT_EQ(readRequest(soap::wsnfe::module(), INFeDef(), op("EnviarArquivoXMLNFe"), QByteArray::fromStdString(rq[0].body))[0].toBytes(), arquivo);
}

// Covers types that contain themselves: a vehicle holds trailers that are vehicles, and a person
// holds bank details whose account holder is a person. The number given to filled bounds how deep
// it goes, and deeper links are attached by hand.
TEST(WsNfe, FullySetMessagesAreWrittenAndReadBackEqual) {
    Message veiculo = newMessage("Veiculo2");
    Message reboque = filled("Veiculo2", 0);
    reboque.set(u"Motoristas", Array{filled("Motorista2", 1), filled("Motorista2", 0)});
    veiculo.set(u"Placa", "ABC1D23").set(u"Reboques", Array{reboque, newMessage("Veiculo2").set(u"Placa", "XYZ9K88")});
    Message pessoa = filled("Pessoa2", 1);
    Message banco = filled("DadosBancarios2", 1);
    // Closes the loop from person to bank details to person. The holder is filled with 0, so the
    // nesting ends there.
    banco.set(u"PortadorConta", filled("Pessoa2", 0));
    pessoa.set(u"DadosBancarios", banco);
    // Value{Array{...}} makes the array a single argument; its two notes are elements and not two
    // arguments. The last row also passes an empty array, which must come back as an equal empty
    // array.
    struct Case {
        const char* name;
        const char* operation;
        std::vector<Value> args;
    } cases[] = {
        {"NotaFiscal4", "InformarDadosContabeisNotaFiscal", {Value{Array{filled("NotaFiscal4", 2), filled("NotaFiscal4", 0)}}}},
        {"Pedido2", "IntegrarNotaFiscalPorPedido", {filled("Pedido2", 2), filled("TokenNF2", 1)}},
        {"Veiculo2 with trailers and drivers", "InformarDadosContabeisNotaFiscal", {Value{Array{newMessage("NotaFiscal4").set(u"Veiculo", veiculo)}}}},
        {"Pessoa2 nesting DadosBancarios2", "ConfirmarRecebimentoCargaAguardandoNotasFiscais", {Protocolos4(1, 2).set(u"Destinatario", pessoa)}},
        {"ValePedagio2 and Averbacao2", "IntegrarNotasFiscaisComAverbacaoeValePedagio",
         {Protocolos4(0, 0), Array{}, filled("Averbacao2", 1), filled("ValePedagio2", 1)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto back = roundTrip(k.operation, k.args);
        // back[i] and k.args[i] are indexed together below, so unequal sizes must end the test
        // here.
        ASSERT_EQ(back.size(), k.args.size());
        for (size_t i = 0; i < back.size(); ++i) EXPECT_TRUE(back[i] == k.args[i]) << "argument " << i;
    }
    const auto back = roundTrip("IntegrarNotaFiscalPorPedido", {filled("Pedido2", 1), TokenNF2("t")});
    // The ç in the filled text takes two bytes in UTF-8, so a round trip that treated the text as
    // single bytes would alter it.
    EXPECT_EQ(back[0].message().get(u"ProdutosPedido").array()[0].message().get(u"DescricaoProduto").toString(), QStringLiteral("DescricaoProduto ç"));
}

// Whether nil is allowed is decided member by member. Imuno, Ativo and TipoCompra accept it and
// stay stored without a value, whereas QuantidadeEixos makes the whole read fail.
TEST(WsNfe, NillableValueMembersArriveAsNilAndOthersAreRefused) {
    const std::string page = FakeSoap::golden("nfe_notas_vinculadas_resposta.xml");
    const Value r = readResponse(soap::wsnfe::module(), INFeDef(), op("BuscarNotasFiscaisVinculadas"), QByteArray::fromStdString(page));
    // This and the references after it point into r, so r has to stay alive and unchanged until
    // the checks on the answer are done.
    const Message& pagina = r.message().get(u"Objeto").message();
    EXPECT_EQ(pagina.get(u"NumeroTotalDeRegistro").toInt(), 731);
    const Array& notas = pagina.get(u"Itens").array();
    ASSERT_EQ(notas.size(), 1u);
    const Message& nota = notas[0].message();
    EXPECT_EQ(&nota.cls(), &reg().cls(soap::wsnfe::module(), "NotaFiscal4"));
    EXPECT_EQ(nota.get(u"Volumes").array().size(), 2u);
    const Message& produto = nota.get(u"Produtos").array()[0].message();
    EXPECT_TRUE(produto.isStored(u"Imuno"));
    EXPECT_TRUE(produto.get(u"Imuno").isNil());
    EXPECT_EQ(produto.get(u"Organizacao").array().size(), 2u);
    EXPECT_EQ(produto.get(u"ProdutoLotes").array().size(), 1u);
    const Message& motorista = nota.get(u"Veiculo").message().get(u"Motoristas").array()[0].message();
    EXPECT_TRUE(motorista.get(u"Ativo").isNil());
    EXPECT_EQ(motorista.get(u"Nome").toString(), QStringLiteral("João Ferreira"));

    const std::string request = FakeSoap::golden("nfe_vale_pedagio_pedido.xml");
    const auto args = readRequest(soap::wsnfe::module(), INFeDef(), op("IntegrarNotasFiscaisComAverbacaoeValePedagio"), QByteArray::fromStdString(request));
    // Index 3 is the fourth argument of the operation, the ValePedagio.
    const Message& vale = args[3].message();
    EXPECT_TRUE(vale.isStored(u"TipoCompra"));
    EXPECT_TRUE(vale.get(u"TipoCompra").isNil());
    EXPECT_EQ(vale.get(u"QuantidadeEixos").toInt(), 6);
    try {
        // Only the axle element is altered. The unaltered request was read successfully just
        // above, so the refusal can come from nothing else.
        readRequest(soap::wsnfe::module(), INFeDef(), op("IntegrarNotasFiscaisComAverbacaoeValePedagio"),
                    QByteArray::fromStdString(replaced(request, "<c:QuantidadeEixos>6</c:QuantidadeEixos>", "<c:QuantidadeEixos i:nil=\"true\"/>")));
        FAIL() << "a nil axle count passed";
    } catch (const NetError& e) {
        // The message names the element path as it appears on the wire,
        // ValePedagio.QuantidadeEixos, without the number of the class name ValePedagio2. The
        // wording speaks of an answer even though a request is being read.
        EXPECT_EQ(e.message(), QStringLiteral("Resposta do serviço inválida: o elemento ValePedagio.QuantidadeEixos veio nulo e não admite valor nulo"));
    }
}

TEST(WsNfe, EveryEnumerationGoesByItsNamesBothWays) {
    // Fixed samples of ordinal and name. The loop alone would accept a reordered table, since
    // names and ordinals would still agree with each other; these pairs pin down some positions,
    // such as SEJUSP at 16.
    std::map<std::string, std::pair<int, std::string>> spot = {
        {"TipoContaBanco", {2, "Poupança"}},          {"TipoEmbarcacao", {50, "LançamentoDeLinhas"}},
        {"TipoComponenteFrete", {0, "TODOS"}},        {"TipoNotaFiscalIntegrada", {0, "Faturamento"}},
        {"OrgaoEmissorRG", {16, "SEJUSP"}},           {"UnidadeMedida", {6, "M3_ST"}},
    };
    size_t values = 0;
    for (const EnumDef& e : soap::wsnfe::module().enums) {
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(e.name, e.xmlName);
        EXPECT_LE(e.values.size(), 256u);  // one byte
        for (int i = 0; i < int(e.values.size()); ++i) {
            const QString name = enumName(e, i);
            // Also rules out duplicates: a name listed at two positions has one ordinal coming
            // back, so one of the positions would fail.
            EXPECT_EQ(enumOrdinal(e, name), i) << name.toStdString();
            ++values;
        }
        if (auto it = spot.find(e.name); it != spot.end()) {
            EXPECT_EQ(enumName(e, it->second.first), QString::fromStdString(it->second.second));
            EXPECT_EQ(enumOrdinal(e, QString::fromStdString(it->second.second)), it->second.first);
            // Each sample is removed once checked, so an empty map after the loop proves that
            // every one met its enumeration. The iterator is invalid from here on and is not used
            // again.
            spot.erase(it);
        }
        // An unknown name gives -1, which lies outside the range of ordinals and cannot be
        // mistaken for the first value, 0.
        EXPECT_EQ(enumOrdinal(e, u"ValorQueNaoExiste"), -1);
    }
    EXPECT_TRUE(spot.empty());
    EXPECT_EQ(values, 326u);
    // On the wire, through an answer: a name the service never published is refused by name.
    const std::string answer = FakeSoap::golden("nfe_cancelamento_resposta.xml");
    const Value ok = readResponse(soap::wsnfe::module(), INFeDef(), op("SolicitarCancelamentoDoPedido"), QByteArray::fromStdString(answer));
    // The wire carries the name EmCancelamento and the message stores its ordinal, 1.
    EXPECT_EQ(ok.message().get(u"Objeto").toEnum(), 1);
    try {
        readResponse(soap::wsnfe::module(), INFeDef(), op("SolicitarCancelamentoDoPedido"),
                     QByteArray::fromStdString(replaced(answer, ">EmCancelamento<", ">Cancelamento Pendente<")));
        FAIL() << "an unknown name passed";
    } catch (const NetError& e) {
        // Searches for a part of the message and not the whole, so text around the refused value
        // and the enumeration's name may change freely.
        EXPECT_NE(e.message().indexOf(QStringLiteral("'Cancelamento Pendente' não é um valor da enumeração RetornoSolicitacaoCancelamento")), -1)
            << e.what();
    }
}

TEST(WsNfe, TheLogHidesTheCertificatePasswordAndTheIntegrationToken) {
    FakeSoap peer;
    peer.route("/NFe.svc", std::string(kNfeAction) + "IntegrarNotaFiscalPorPedido", {200, FakeSoap::golden("nfe_integrar_notas_resposta.xml")});
    // The caller's own rio is handed to the factory so that its headers can be set before the call
    // and its log read after it.
    HttpRio rio;
    rio.headers = {"<Token xmlns=\"Token\">c0ffee-token-de-integracao</Token>"};
    auto nfe = GetINFe(false, qstr(peer.url("/NFe.svc")), &rio);
    Message pedido = newMessage("Pedido2");
    // The password sits two levels down, in a company inside the order, so masking has to work on
    // nested elements and not just on top-level arguments.
    pedido.set(u"EmpresaResponsavel", newMessage("Empresa4").set(u"SenhaCertificado", "s3nh@Certif").set(u"CNPJ", "11222333000181"));
    nfe->call("IntegrarNotaFiscalPorPedido", {pedido, TokenNF2("9f3c2a71")});
    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), 1u);
    // Both go to the service, neither into the log.
    EXPECT_NE(rq[0].body.find("s3nh@Certif"), std::string::npos);
    EXPECT_NE(rq[0].body.find("c0ffee-token-de-integracao"), std::string::npos);
    const QString log = rio.log();
    EXPECT_EQ(log.indexOf(QStringLiteral("s3nh@Certif")), -1) << log.toStdString();
    EXPECT_EQ(log.indexOf(QStringLiteral("c0ffee-token-de-integracao")), -1) << log.toStdString();
    // The CNPJ next to the password must still be readable. An empty log would pass the two
    // absence checks, and this line and the next rule that out.
    EXPECT_NE(log.indexOf(QStringLiteral("11222333000181")), -1);
    EXPECT_NE(log.indexOf(QStringLiteral("***")), -1);
}
