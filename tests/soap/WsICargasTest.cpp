/*
 * Checks the SOAP client of the ICargas contract from its registered tables down to the text of
 * its requests and answers. The first tests read the module and interface tables straight from the
 * process-wide registry; the later ones script answers on a fake peer, call through a proxy or a
 * bare HttpRio, then parse the requests the peer recorded. An answer has to be scripted before the
 * call it serves, and recorded requests are matched to calls by their position. Several tests also
 * depend on environment settings, which they change through scoped objects or through a child
 * process.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QXmlStreamReader>

#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "fixtures/Ajuste.h"
#include "fixtures/FakeCargas.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WSMDFe/WSMDFe.h"
#include "soap/WSNFe/WSNFe.h"
#include "soap/WcfTables.h"

using namespace platform::net::soap;
using platform::net::NetError;
using fakes::FakeCargas;
using fakes::FakeSoap;
using fixtures::Ajuste;
namespace cargas = soap::wscargas;

// The cases live in their own namespace: the folder's tests build as one source.
namespace icargas_test {

// Prefix that uri() extends with a CLR namespace. The trailing slash belongs to it, as nothing
// adds one when the two are joined.
constexpr const char* kDc = "http://schemas.datacontract.org/2004/07/";
constexpr const char* kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
// Prefix of the SOAP action: the operation's name is appended as it stands, so the slash at the
// end is needed here too.
constexpr const char* kAction = "http://tempuri.org/ICargas/";

// Returns by value, so a c_str() taken from the result lives only to the end of the full
// expression. That suffices inside one expectation; a table that keeps the namespace longer has to
// hold a std::string, as the array table below does.
std::string uri(const char* clr) { return std::string(kDc) + clr; }
QString q(const std::string& s) { return QString::fromStdString(s); }
Registry& registry() { return Registry::instance(); }
const Module& modulo() { return cargas::module(); }
const InterfaceDef& intf() { return cargas::ICargasDef(); }

// Looks the name up in the interface's table and hands back a reference into it. A misspelt name
// throws, which the test framework reports as a failure carrying the name, where dereferencing the
// null result would bring the whole run down.
const Operation& operacao(const char* nome) {
    const Operation* o = findOperation(intf(), QString::fromUtf8(nome));
    if (!o) throw std::logic_error(std::string("no operation ") + nome);
    return *o;
}

// The elements directly inside the operation's element of a request, with their nil marks.
struct Elemento {
    QString ns, nome, texto;
    // True only when the element carries the schema-instance nil attribute with the text "true";
    // an absent attribute or another spelling leaves it false.
    bool nil = false;
    bool filhos = false;
};
// Walks the body with a depth counter and collects the children of the first element whose local
// name matches, whatever its namespace. With Envelope at depth 1, Body at 2 and AdicionarCarga at
// 3, the elements at depth 4 are returned in document order. The name need not be an operation:
// asking for "protocolo" lists the members sent inside that parameter. An element without children
// gives an empty list.
std::vector<Elemento> parametrosEnviados(const std::string& corpo, const char* operacao) {
    QXmlStreamReader r(QByteArray::fromStdString(corpo));
    int nivel = 0, alvo = -1;
    std::vector<Elemento> out;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // The depth is raised before the tests, so it is the depth of the element just opened.
            // Once alvo is set it stays, and a deeper element of the same name does not restart
            // the search.
            ++nivel;
            if (alvo < 0 && r.name() == QLatin1String(operacao)) {
                alvo = nivel;
            } else if (alvo > 0 && nivel == alvo + 1) {
                Elemento e{r.namespaceUri().toString(), r.name().toString(), {}, false, false};
                // Both the attribute's namespace and its local name are compared, so the prefix
                // chosen by the writer does not matter and a plain "nil" attribute without the
                // namespace is not counted.
                for (const QXmlStreamAttribute& a : r.attributes())
                    if (a.namespaceUri() == QLatin1String(kXsi) && a.name() == QLatin1String("nil")) e.nil = a.value() == QLatin1String("true");
                out.push_back(e);
            } else if (alvo > 0 && nivel == alvo + 2) {
                out.back().filhos = true;
            }
        } else if (r.isCharacters() && alvo > 0 && nivel == alvo + 1 && !r.isWhitespace()) {
            // The reader may deliver one text in several pieces, hence the append. There is an
            // element to append to, because depth alvo + 1 is reached only through the branch that
            // pushes one. Text made of white space alone is dropped and reads as empty.
            out.back().texto += r.text();
        } else if (r.isEndElement()) {
            // Compared before the depth goes down, since nivel still belongs to the element being
            // closed. While nothing has matched, alvo is -1 and cannot equal a depth, which is at
            // least 1 at an end tag.
            if (nivel == alvo) return out;
            --nivel;
        }
    }
    // Reached when the element is missing and also when the XML breaks off, because atEnd() turns
    // true after a parse error as well. The message carries the body, so the failure can be read
    // without running again.
    throw std::logic_error(std::string("no element ") + operacao + " in " + corpo);
}

// A value for a parameter of every kind the interface has: records filled one level down.
Value amostra(const Param& p) {
    // The samples are chosen so that a mix-up shows after the round trip: values vary with the
    // parameter, and the decimal has a sign and a fraction to lose.
    switch (p.kind) {
    // The length of the name, so parameters with names of different length get different numbers:
    // protocoloIntegracaoCarga has 24 letters and is sent as 24. Two swapped arguments would then
    // not compare equal.
    case Kind::Int: return int(std::strlen(p.name));
    // The accented letter takes two bytes in UTF-8, so a wrong encoding on either the writing or
    // the reading side changes the value.
    case Kind::String: return QString::fromUtf8(p.name) + QStringLiteral(" ç");
    case Kind::Boolean: return true;
    case Kind::Decimal: return rtl::Decimal::fromString(QStringLiteral("-1.5"));
    case Kind::Enum: return EnumValue{1};
    // A booking writes every element of its parts, their dates included: filled all the way down.
    case Kind::Class: return wcf_tables::filled(modulo(), p.type, std::strstr(p.type, "Booking") ? 4 : 1);
    case Kind::Array: {
        const ArrayDef& a = registry().array(modulo(), p.type);
        // The zero is there on purpose as the last item: a list that dropped zero values would
        // come back one item short.
        if (a.itemKind == Kind::Int) return Array{771, 0};
        // The item's type name is resolved in the module that declared the array, which need not
        // be the one under test; the same name looked up in modulo() could give another record.
        return Array{wcf_tables::filled(registry().moduleOf(a), a.itemType, 1)};
    }
    // A kind that the interface does not have today ends here with the parameter's name, so a new
    // one cannot pass through the round trip without a sample.
    default: throw std::logic_error(std::string("no sample for ") + p.name);
    }
}

// Looks at the tables alone, with no peer and no call. The counts and the fixed slots guard the
// order of operations, while the loops apply one rule to the whole interface and keep the
// exceptions in small lists, which must be extended together with the interface.
TEST(WsICargas, TheInterfaceDeclaresTheServicesOperationsInItsOrder) {
    const Module& m = modulo();
    ASSERT_TRUE(registry().contains(m));
    const InterfaceDef& i = intf();
    EXPECT_STREQ(i.name, "ICargas");
    EXPECT_STREQ(i.ns, "http://tempuri.org/");
    EXPECT_STREQ(i.encoding, "utf-8");
    ASSERT_EQ(i.operations.size(), 101u);
    wcf_tables::checkOperations(m, i, kAction, uri("SGT.WebService"));
    // A few operations pinned to their place in the declaration order. Slots count from zero, so
    // 100 is the last of the 101.
    struct Posto {
        size_t slot;
        const char* nome;
    } postos[] = {{0, "GerarEncaixeRetira"},         {28, "AdicionarCarga"},  {38, "BuscarSituacaoCarga"}, {53, "SolicitarCancelamentoDaCarga"},
                  {56, "ConsultarDetalhesCancelamentoDaCarga"}, {20, "BuscarCargasPorTransportadorV2"}, {100, "AtualizarPrevisaoEntrega"}};
    for (const Posto& p : postos) EXPECT_STREQ(i.operations.begin()[p.slot].name, p.nome) << p.slot;

    // Names keep their case: four begin with a capital, every other with a small letter.
    const std::set<std::string> maiusculos{"Agrupador", "ProtocoloCargas", "ListaProtocoloCarga", "ObservacaoEncerramento"};
    // The value parameters that can be nil in spite of their kind. The key includes the operation,
    // because the rule belongs to the operation and not to the parameter name:
    // CriarFaixaTemperatura writes its empty values without nil, AtualizarFaixaTemperatura writes
    // its two limits as nil.
    const std::set<std::pair<std::string, std::string>> valoresNulos{
        {"BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares"}, {"AtualizarFaixaTemperatura", "faixaInicial"}, {"AtualizarFaixaTemperatura", "faixaFinal"}};
    size_t parametros = 0, semParametros = 0;
    for (const Operation& o : i.operations) {
        SCOPED_TRACE(o.name);
        semParametros += o.params.size() == 0 ? 1 : 0;
        for (const Param& p : o.params) {
            ++parametros;
            // The cast is needed because isupper() is undefined for a negative char, which a byte
            // outside ASCII would be where char is signed. The comparison runs both ways: a listed
            // name must begin with a capital, and an unlisted one must not.
            EXPECT_EQ(bool(std::isupper(static_cast<unsigned char>(p.name[0]))), maiusculos.count(p.name) == 1) << p.name;
            // Strings, records and lists are references and so nillable; integers, booleans,
            // decimals and enumerations are values and are nillable just where valoresNulos says
            // so.
            const bool nillable = p.kind == Kind::String || p.kind == Kind::Class || p.kind == Kind::Array || valoresNulos.count({o.name, p.name}) == 1;
            EXPECT_EQ(bool(p.flags & Nillable), nillable) << p.name;
            EXPECT_EQ(p.itemName != nullptr, p.kind == Kind::Array) << p.name;
        }
        // Every answer is an envelope of the service's namespace, named as its XML type plus "2".
        const ClassDef& env = registry().cls(m, o.result.type);
        EXPECT_EQ(std::string(env.name), std::string(env.xmlName) + "2");
        EXPECT_STREQ(env.ns, uri("SGT.WebService").c_str());
    }
    EXPECT_EQ(parametros, 157u);
    // These four are called by name with an empty argument list in the round-trip test.
    EXPECT_EQ(semParametros, 4u);

    // An array parameter needs two facts its kind does not tell: the name of the item element and
    // the namespace the items are written in. Lists of integers use the serialiser's arrays
    // namespace, lists of records a contract namespace.
    struct Lista {
        const char* operacao;
        const char* parametro;
        const char* item;
        std::string ns;
    } listas[] = {
        {"AtualizarPLPeObejtoPostalCorreios", "postagensCorreios", "PostagemCorreios", uri("Dominio.ObjetosDeValor.WebService.Carga")},
        {"AgruparCargas", "ProtocoloCargas", "int", kArrays},
        {"AtualizarStatusPreCarga", "etapas", "AtualizacaoStatusEtapa", uri("Dominio.ObjetosDeValor.WebService.GestaoPatio")},
        {"ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga", "int", kArrays},
        {"VincularCargas", "protocolos", "Protocolos", uri("Dominio.ObjetosDeValor.WebService.Carga")},
        {"ConfirmarConsultaAlteracoesPedidosFinalizadas", "protocolosIntegracaoPedido", "int", kArrays},
        {"DisponibilizarCargaPedidosDestinadoParaSeparacao", "pedidos", "Pedido", uri("Dominio.ObjetosDeValor.WebService.Carga")},
    };
    // Counting the array parameters of the whole interface keeps the table above complete: an
    // eighth one fails here until it gets its own row.
    size_t arrays = 0;
    for (const Operation& o : i.operations)
        for (const Param& p : o.params) arrays += p.kind == Kind::Array ? 1 : 0;
    EXPECT_EQ(arrays, std::size(listas));
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.operacao);
        const Operation& o = operacao(l.operacao);
        const Param* p = std::find_if(o.params.begin(), o.params.end(), [&](const Param& x) { return std::strcmp(x.name, l.parametro) == 0; });
        // Has to stop the test, since the next lines dereference p and the end pointer refers to
        // no parameter.
        ASSERT_NE(p, o.params.end());
        EXPECT_STREQ(p->itemName, l.item);
        EXPECT_STREQ(p->ns, l.ns.c_str());
    }
    // The namespaces other than the load's one, by parameter.
    struct Ns {
        const char* operacao;
        size_t slot;
        const char* clr;
    } espacos[] = {
        {"GerarCarregamento", 0, "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {"SalvarNavioViagemDirecao", 0, "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {"AtualizarModeloVeicularCarga", 0, "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {"BuscarDocumentacao", 0, "Dominio.ObjetosDeValor.Embarcador.Documentos"},
        {"AtualizarValorFrete", 1, "Dominio.ObjetosDeValor.Embarcador.Frete"},
        {"SalvarProduto", 0, "Dominio.ObjetosDeValor.Embarcador.Pedido"},
        {"AdicionarAgrupamentoDeCargas", 0, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"},
        {"EnviarCancelamentoCarga", 0, "Dominio.ObjetosDeValor.WebService.CargaCancelamento"},
        {"GerarEncaixeRetira", 0, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"},
        {"AlterarPedido", 0, "Dominio.ObjetosDeValor.WebService.Pedido"},
        {"SalvarDocumentoTransporte", 0, "Dominio.ObjetosDeValor.WebService.Rest"},
        {"AverbarCarga", 5, "Dominio.Enumeradores"},
        {"AdicionarCarga", 0, "Dominio.ObjetosDeValor.WebService.Carga"},
    };
    // Slots count from zero within the operation, so slot 5 of AverbarCarga is its sixth
    // parameter, the enumeration examined below.
    for (const Ns& e : espacos) {
        SCOPED_TRACE(e.operacao);
        EXPECT_STREQ(operacao(e.operacao).params.begin()[e.slot].ns, uri(e.clr).c_str());
    }
    const Param& forma = operacao("AverbarCarga").params.begin()[5];
    EXPECT_STREQ(forma.name, "forma");
    EXPECT_EQ(forma.kind, Kind::Enum);
    // An enumeration is a value and has no nil form. A call that leaves it empty must therefore
    // still write one of its names, which the round-trip test finds to be "Definitiva".
    EXPECT_FALSE(forma.flags & Nillable);
}

TEST(WsICargas, TheEnvelopesAndPagesCarryTheirAnswerByTheTable) {
    const Module& m = modulo();
    // Collected by address, so operations that answer with the same class count once and the 101
    // results shrink to 29 envelopes. This works because the registry returns the same object for
    // repeated lookups.
    std::set<const ClassDef*> envelopes;
    for (const Operation& o : intf().operations) envelopes.insert(&registry().cls(m, o.result.type));
    // 27 envelopes, and two whose records come with the second half of the model; the pages are
    // what the page envelopes hold.
    EXPECT_EQ(envelopes.size(), 29u);
    std::set<const ClassDef*> paginas;
    for (const ClassDef* e : envelopes) {
        SCOPED_TRACE(e->name);
        // Stops the test on another count, as the members are then read by fixed position: Objeto
        // is index 3 in the alphabetical order of the five names.
        ASSERT_EQ(e->members.size(), 5u);
        const char* esperados[] = {"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"};
        for (size_t k = 0; k < 5; ++k) EXPECT_STREQ(e->members.begin()[k].name, esperados[k]);
        const Member& objeto = e->members.begin()[3];
        // The kind of the payload decides how its absence is expressed. A value kind may be left
        // out but not sent as nil; a string, record or list may be nil. A nil answer for a boolean
        // is thus an error, which the failure test below relies on.
        const bool valor = objeto.kind == Kind::Boolean || objeto.kind == Kind::Int || objeto.kind == Kind::Enum;
        // Compared for equality and not masked, so an additional flag on the member fails as well.
        EXPECT_EQ(objeto.flags, valor ? unsigned(Optional) : unsigned(Nillable));
        EXPECT_TRUE(registry().find(m, e->xmlName)) << "element class " << e->xmlName;
        // 11 is the length of "PaginacaoOf", so this compares the prefix alone. Pages are gathered
        // by address too: envelopes sharing a page would add it once.
        if (objeto.kind == Kind::Class && std::strncmp(objeto.type, "PaginacaoOf", 11) == 0) paginas.insert(&registry().cls(m, objeto.type));
    }
    EXPECT_EQ(paginas.size(), 9u);
    for (const ClassDef* p : paginas) {
        SCOPED_TRACE(p->name);
        EXPECT_EQ(std::string(p->name), std::string(p->xmlName) + "2");
        EXPECT_STREQ(p->ns, uri("SGT.WebService").c_str());
        ASSERT_EQ(p->members.size(), 2u);
        EXPECT_STREQ(p->members.begin()[0].name, "Itens");
        EXPECT_STREQ(p->members.begin()[1].name, "NumeroTotalDeRegistro");
    }
    struct Objeto {
        const char* envelope;
        Kind kind;
        const char* type;
        const char* itemName;
    } objetos[] = {
        {"RetornoOfboolean2", Kind::Boolean, nullptr, nullptr},
        {"RetornoOfint2", Kind::Int, nullptr, nullptr},
        {"RetornoOfstring2", Kind::String, nullptr, nullptr},
        {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", Kind::Enum, "RetornoSolicitacaoCancelamento", nullptr},
        {"RetornoOfArrayOfCargaSituacaoVQbIXuKl2", Kind::Array, "ArrayOfCargaSituacao", "CargaSituacao"},
        {"RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", Kind::Array, "ArrayOfCargaCancelamento", "CargaCancelamento"},
        {"RetornoOfArrayOfstringuHEDJ7Dj2", Kind::Array, "ArrayOfstring", "string"},
        {"RetornoOfProtocolosVQbIXuKl2", Kind::Class, "Protocolos4", nullptr},
        {"RetornoOfCargaCancelamentoVQbIXuKl2", Kind::Class, "CargaCancelamento4", nullptr},
        {"RetornoOfCargapqvO6z3K2", Kind::Class, "Carga3", nullptr},
        {"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", Kind::Class, "PaginacaoOfProtocolosVQbIXuKl2", nullptr},
        {"RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", Kind::Class, "PaginacaoOfProtocolosoGuvdyq52", nullptr},
    };
    for (const Objeto& o : objetos) {
        SCOPED_TRACE(o.envelope);
        const Member* mb = findMember(registry().cls(m, o.envelope), u"Objeto");
        ASSERT_NE(mb, nullptr);
        EXPECT_EQ(mb->kind, o.kind);
        // Names are compared by what they resolve to, each side in its own module, since an
        // envelope may come from a neighbouring service whose names are its own. Comparing the
        // class, array and enumeration pointers together also catches a name that resolves to
        // another sort of type.
        if (o.type) {
            // The member's type is a name of the module that declared the envelope.
            const TypeRef tem = registry().find(registry().moduleOf(registry().cls(m, o.envelope)), mb->type), quer = registry().find(m, o.type);
            ASSERT_TRUE(tem);
            EXPECT_EQ(tem.cls, quer.cls);
            EXPECT_EQ(tem.array, quer.array);
            EXPECT_EQ(tem.enumeration, quer.enumeration);
        }
        if (o.itemName) EXPECT_STREQ(mb->itemName, o.itemName);
    }
    // Two pages of protocols differ only in their suffix: each holds its own protocol record.
    auto itens = [&](const char* pagina) { return findMember(registry().cls(m, pagina), u"Itens")->type; };
    // Follows the page to its list, the list to its item and the item to a class, changing to the
    // declaring module at each lookup. The final comparison is by address: the NF-e module has a
    // Protocolos4 of its own, and a comparison of names would accept it.
    const ArrayDef& de4 = registry().array(registry().moduleOf(registry().cls(m, "PaginacaoOfProtocolosVQbIXuKl2")), itens("PaginacaoOfProtocolosVQbIXuKl2"));
    EXPECT_EQ(&registry().cls(registry().moduleOf(de4), de4.itemType), &registry().cls(m, "Protocolos4"));
    const ArrayDef& de3 = registry().array(m, itens("PaginacaoOfProtocolosoGuvdyq52"));
    EXPECT_EQ(&registry().cls(m, de3.itemType), &registry().cls(m, "Protocolos3"));
    // The envelopes the NF-e and CT-e services answer with too are theirs.
    EXPECT_EQ(&registry().cls(m, "RetornoOfint2"), &registry().cls(soap::wsnfe::module(), "RetornoOfint2"));
    // Equal addresses show that this module's name leads to the neighbour's definition itself and
    // not to a second one with the same content.
    EXPECT_EQ(&registry().cls(m, "RetornoOfPaginacaoOfint51p1vPsU2"), &registry().cls(soap::wscte::module(), "RetornoOfPaginacaoOfint51p1vPsU2"));
}

TEST(WsICargas, TheFactoryBindsTheDefaultOrTheGivenAddressAndKeepsTheCallersClient) {
    // The default address is built from this setting, so it must be in place before the factory
    // runs. In the rows, a plain proxy gets just its address, while one in description mode gets
    // the description address with the service and port names; a given address replaces the
    // default in both modes.
    Ajuste host("VELMO_SERVICO_NFE", "https://host/");
    wcf_tables::checkFactory([](bool w, const QString& a) { return cargas::GetICargas(w, a); },
                             {
                                 {"default service address", false, {}, "https://host/SGT.WebService/Cargas.svc", {}, {}, {}},
                                 {"default description address", true, {}, {}, "https://host/SGT.WebService/Cargas.svc?wsdl", "Cargas", "BasicHttpBinding_ICargas"},
                                 {"a given address", false, "https://x/y", "https://x/y", {}, {}, {}},
                                 {"a given address in description mode", true, "https://x/y", {}, "https://x/y", "Cargas", "BasicHttpBinding_ICargas"},
                             });

    FakeCargas peer;
    peer.adicionarCarga(200);
    HttpRio rio;
    // The client belongs to the test and is configured before it is lent to a proxy. Header and
    // hooks then serve to tell whether the proxy replaced or reset anything of it.
    rio.headers = {"<Credenciais xmlns=\"Token\">c0ffee-token-de-integracao</Credenciais>"};
    QStringList vistos;
    rio.beforeExecute = [&](const QString& op, QByteArray&) { vistos << QStringLiteral("antes ") + op; };
    rio.afterExecute = [&](const QString& op, const QByteArray&) { vistos << QStringLiteral("depois ") + op; };
    {
        // With the setting absent there is nothing to build a default from. The factory itself has
        // to throw, in both modes, so that the missing configuration shows when the proxy is made
        // and not at the first call.
        Ajuste none("VELMO_SERVICO_NFE");
        try {
            cargas::GetICargas(false, {}, &rio);
            FAIL() << "no host configured, yet an address";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O endereço do serviço de cargas da gestão de transportes não está configurado (VELMO_SERVICO_NFE)"));
        }
        EXPECT_THROW(cargas::GetICargas(true), NetError);
    }
    {
        // The inner block ends the proxy's life before the client's. Everything after it tests
        // what the proxy leaves behind.
        auto proxy = cargas::GetICargas(false, q(peer.url()), &rio);
        EXPECT_EQ(&proxy->rio(), &rio);
        EXPECT_EQ(proxy->AdicionarCarga(cargas::newMessage("CargaIntegracao2")).CodigoMensagem(), 200);
    }
    // Released with the interface, the caller's client is whole: its hooks and header still go.
    EXPECT_EQ(vistos, QStringList({"antes AdicionarCarga", "depois AdicionarCarga"}));
    // The test never sets rio.url, so this call can reach the peer only through the address the
    // factory stored in the client. The lookup of the operation and the check of its argument go
    // the same way as through the proxy.
    rio.call(modulo(), intf(), operacao("AdicionarCarga"), {cargas::newMessage("CargaIntegracao2")});
    // Two hooks for each of two calls make four entries.
    EXPECT_EQ(vistos.size(), 4);
    const auto rq = peer.soap.requests();
    ASSERT_EQ(rq.size(), 2u);
    for (const auto& r : rq) EXPECT_NE(r.body.find("c0ffee-token-de-integracao"), std::string::npos);
    // The token has to travel in both bodies and yet must not show up in the client's log, where
    // the requests leave their trace. A change to the logging of headers breaks this line first.
    EXPECT_EQ(rio.log().indexOf(QStringLiteral("c0ffee-token-de-integracao")), -1) << rio.log().toStdString();
}

TEST(WsICargas, TheFourOperationsOfTheFreightIntegrationGoAsTheirGoldenRequests) {
    // The four answers are scripted before the calls, because a proxy call waits for its answer.
    // Their content does not matter here; the requests do.
    FakeCargas peer;
    peer.adicionarCarga(200);
    peer.situacaoCarga();
    peer.solicitarCancelamento();
    peer.detalhesCancelamento();
    auto proxy = cargas::GetICargas(false, q(peer.url()));
    proxy->AdicionarCarga(cargas::newMessage("CargaIntegracao2"));
    proxy->BuscarSituacaoCarga(cargas::Protocolos4(48213));
    // The ampersand must reach the service escaped, otherwise the body would not be XML at all.
    proxy->SolicitarCancelamentoDaCarga(48213, QStringLiteral("Carga duplicada & pedido refeito"), QStringLiteral("faturamento"));
    // Zero is an ordinary value for a plain integer, and the request must carry it as such.
    proxy->ConsultarDetalhesCancelamentoDaCarga(0);
    struct Pedido {
        const char* operacao;
        const char* golden;
    } pedidos[] = {
        {"AdicionarCarga", "cargas_adicionar_carga_pedido.xml"},
        {"BuscarSituacaoCarga", "cargas_situacao_carga_pedido.xml"},
        {"SolicitarCancelamentoDaCarga", "cargas_solicitar_cancelamento_pedido.xml"},
        {"ConsultarDetalhesCancelamentoDaCarga", "cargas_detalhes_cancelamento_pedido.xml"},
    };
    const auto rq = peer.soap.requests();
    ASSERT_EQ(rq.size(), std::size(pedidos));
    // Requests are recorded in the order of the calls, so the rows of pedidos have to keep the
    // order of the four calls above.
    for (size_t k = 0; k < rq.size(); ++k) {
        SCOPED_TRACE(pedidos[k].operacao);
        EXPECT_EQ(rq[k].path, FakeCargas::kPath);
        EXPECT_EQ(rq[k].action, std::string(kAction) + pedidos[k].operacao);
        EXPECT_EQ(rq[k].contentType, "text/xml; charset=utf-8");
        // Both sides pass through the same canonical form, so the comparison is not of raw bytes.
        // The message prints the raw body, which is what one needs to update a golden file.
        EXPECT_EQ(FakeSoap::canonical(rq[k].body), FakeSoap::canonical(FakeSoap::golden(pedidos[k].golden))) << rq[k].body;
    }
    // The situation query asks by the load's protocol alone, the cancellation by three values in order.
    const std::vector<Elemento> protocolo = parametrosEnviados(rq[1].body, "protocolo");
    // Protocolos4(48213) gives a value for the load alone. The order's protocol stays unset and
    // must be left out of the request, not written as zero or nil.
    ASSERT_EQ(protocolo.size(), 1u);
    EXPECT_EQ(protocolo[0].nome, QStringLiteral("protocoloIntegracaoCarga"));
    EXPECT_EQ(protocolo[0].ns, q(uri("Dominio.ObjetosDeValor.WebService.Carga")));
}

TEST(WsICargas, EveryOperationIsWrittenFromTheInterfaceAndReadsItsEnvelopeBack) {
    Ajuste firma("VELMO_CARGAS_REST_FIRMA", "acme");
    const Module& m = modulo();
    FakeCargas peer;
    // Each answer is a minimal envelope of the operation's class, its code the operation's slot.
    int slot = 0;
    // The answers are written by the runtime's own writer, so writing and reading are tested
    // together. The codes run from 1000 for the first operation to 1100 for the last, and an
    // answer routed to the wrong action is recognised by its number.
    for (const Operation& o : intf().operations) {
        Message env(registry().cls(m, o.result.type));
        env.set(u"CodigoMensagem", 1000 + slot++).set(u"Status", true);
        peer.soap.route(FakeCargas::kPath, FakeCargas::action(o.name), {200, writeResponse(m, intf(), o, env).toStdString()});
    }
    auto proxy = cargas::GetICargas(false, q(peer.url()));
    // The second loop walks the same table in the same order, so restarting the counter makes its
    // codes agree with those scripted above.
    slot = 0;
    for (const Operation& o : intf().operations) {
        SCOPED_TRACE(o.name);
        // Two calls follow for each operation: the one with empty arguments is recorded at index
        // antes, the one with samples at antes + 1.
        const size_t antes = peer.soap.requests().size();
        // Every argument left nil: the nillable ones go as nil, the values with their empty value.
        const soap::sgt::Envelope nulos = proxy->envelope(o.name, std::vector<Value>(o.params.size()));
        EXPECT_EQ(&nulos.envelope.cls(), &registry().cls(m, o.result.type));
        EXPECT_EQ(nulos.CodigoMensagem(), 1000 + slot);
        EXPECT_TRUE(nulos.Status());
        // The scripted envelope was written without Objeto, and the reader has to keep "absent"
        // apart from a default value such as 0 or false.
        EXPECT_FALSE(nulos.envelope.isStored(u"Objeto"));
        // Every argument given: what the service reads is what was sent.
        std::vector<Value> args;
        for (const Param& p : o.params) args.push_back(amostra(p));
        EXPECT_EQ(proxy->envelope(o.name, args).CodigoMensagem(), 1000 + slot);
        ++slot;

        const auto rq = peer.soap.requests();
        ASSERT_EQ(rq.size(), antes + 2);
        EXPECT_EQ(rq[antes].action, std::string(kAction) + o.name);
        const std::vector<Elemento> enviados = parametrosEnviados(rq[antes].body, o.name);
        ASSERT_EQ(enviados.size(), o.params.size());
        size_t k = 0;
        for (const Param& p : o.params) {
            const Elemento& e = enviados[k++];
            EXPECT_EQ(e.nome, QString::fromUtf8(p.name));
            EXPECT_EQ(e.ns, QStringLiteral("http://tempuri.org/")) << p.name;
            // Nil exactly where the table allows it: a reference left out must be marked, and a
            // plain value must not be.
            EXPECT_EQ(e.nil, bool(p.flags & Nillable)) << p.name;
            // A value without nil needs some text, because an empty element is not a valid number,
            // boolean or enumeration name.
            if (!(p.flags & Nillable)) EXPECT_FALSE(e.texto.isEmpty()) << p.name;
        }
        // readRequest() is the service's side of the exchange: it rebuilds the arguments from the
        // recorded body by the same tables, and they must equal what was passed in.
        const std::vector<Value> lidos = readRequest(m, intf(), o, QByteArray::fromStdString(rq[antes + 1].body));
        ASSERT_EQ(lidos.size(), args.size());
        for (size_t j = 0; j < args.size(); ++j) EXPECT_TRUE(lidos[j] == args[j]) << o.params.begin()[j].name << "\n" << rq[antes + 1].body;
    }

    // The cases the service's contract names.
    auto nilEm = [&](const char* op, const std::vector<Value>& args) {
        const size_t antes = peer.soap.requests().size();
        proxy->envelope(op, args);
        return parametrosEnviados(peer.soap.requests().at(antes).body, op);
    };
    for (const char* semNada : {"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao", "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"}) {
        SCOPED_TRACE(semNada);
        EXPECT_TRUE(nilEm(semNada, {}).empty());
    }
    // The fourth of the seven arguments and the first two are given as 0, the others are left
    // empty. Index 5 is the enumeration, which then goes with the name "Definitiva"; index 6 is a
    // value too and goes without nil.
    const std::vector<Elemento> averbar = nilEm("AverbarCarga", {0, 0, Value(), 0, Value(), Value(), Value()});
    EXPECT_EQ(averbar[0].texto, QStringLiteral("0"));
    EXPECT_FALSE(averbar[5].nil);
    EXPECT_EQ(averbar[5].texto, QStringLiteral("Definitiva"));
    EXPECT_FALSE(averbar[6].nil);
    const std::vector<Elemento> criar = nilEm("CriarFaixaTemperatura", {Value(), Value(), Value(), Value()});
    EXPECT_FALSE(criar[2].nil);
    EXPECT_FALSE(criar[3].nil);
    // The two limits are nullable here and go as nil, while the decimal after them is given and
    // must keep its point whatever the locale.
    const std::vector<Elemento> atualizar = nilEm("AtualizarFaixaTemperatura", {QStringLiteral("F1"), Value(), Value(), rtl::Decimal::fromString(u"4.5")});
    EXPECT_TRUE(atualizar[1].nil);
    EXPECT_TRUE(atualizar[2].nil);
    EXPECT_FALSE(atualizar[3].nil);
    EXPECT_EQ(atualizar[3].texto, QStringLiteral("4.5"));
    EXPECT_TRUE(nilEm("BuscarCargasPorTransportadorV2", {Value()})[0].nil);
    // The two versions of this query differ in their action as well as in their element, and the
    // service tells operations apart by the action.
    EXPECT_EQ(peer.soap.requests().back().action, "http://tempuri.org/ICargas/BuscarCargasPorTransportadorV2");
}

// Mistakes of the caller are found while the request is being built and come out as logic_error.
// The count at the end proves that they cost no round trip.
TEST(WsICargas, AMessageOfAnotherClassOrAWrongCountIsRefusedBeforeAnythingGoes) {
    FakeCargas peer;
    auto proxy = cargas::GetICargas(false, q(peer.url()));
    // Members go by position: a Protocolos3 where a Protocolos4 is declared would send wrong elements.
    EXPECT_THROW(proxy->envelope("ConfirmarFrete", {cargas::newMessage("Protocolos3")}), std::logic_error);
    EXPECT_THROW(proxy->envelope("ConfirmarFrete", {}), std::logic_error);
    EXPECT_THROW(proxy->envelope("ConfirmarFretes", {cargas::Protocolos4(1)}), std::logic_error);
    // The element class is the same type.
    peer.semObjeto("ConfirmarFrete");
    // Protocolos2 is accepted because it is the element class of the same type that Protocolos4
    // names. The 404 comes from the scripted envelope, so the request did reach the peer.
    EXPECT_EQ(proxy->envelope("ConfirmarFrete", {cargas::newMessage("Protocolos2").set(u"protocoloIntegracaoCarga", 5)}).CodigoMensagem(), 404);
    // The one request is the accepted call; the three refused ones before it left no trace.
    EXPECT_EQ(peer.soap.requests().size(), 1u);
}

// Scripts the peer again before each call, so one proxy sees a normal answer, a rejection and an
// answer without content in turn. The typed accessors are compared with isStored() to keep a
// missing element apart from a default value.
TEST(WsICargas, TheAnswersOfTheFourOperationsReadAsTheServiceSentThem) {
    FakeCargas peer;
    auto proxy = cargas::GetICargas(false, q(peer.url()));

    // A load already there (500) is an envelope like any other, its protocols read.
    peer.adicionarCarga(500, "Carga já integrada");
    const cargas::RetornoOfProtocolosVQbIXuKl2 adicao = proxy->AdicionarCarga(cargas::newMessage("CargaIntegracao2"));
    EXPECT_EQ(adicao.CodigoMensagem(), 500);
    EXPECT_EQ(adicao.Mensagem(), QStringLiteral("Carga já integrada"));
    EXPECT_EQ(adicao.DataRetorno(), QStringLiteral("18/12/2026 05:12:40"));
    EXPECT_TRUE(adicao.Status());
    ASSERT_TRUE(adicao.IsObjetoStored());
    // Objeto() gives a pointer here, null when the service sent none, so it is tested before it is
    // dereferenced.
    ASSERT_NE(adicao.Objeto(), nullptr);
    EXPECT_EQ(cargas::protocoloIntegracaoCarga(*adicao.Objeto()), 48213);
    EXPECT_EQ(cargas::protocoloIntegracaoPedido(*adicao.Objeto()), 99071);

    // Two situations in the service's order, by member name.
    peer.situacaoCarga();
    const cargas::RetornoOfArrayOfCargaSituacaoVQbIXuKl2 situacao = proxy->BuscarSituacaoCarga(cargas::Protocolos4(48213));
    EXPECT_EQ(situacao.CodigoMensagem(), 200);
    EXPECT_TRUE(situacao.IsObjetoStored());
    const std::vector<cargas::CargaSituacao2> itens = situacao.Objeto();
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].NomeSituacaoCarga(), QStringLiteral("Cancelada"));
    EXPECT_EQ(itens[0].SituacaoCarga(), 11);
    EXPECT_EQ(itens[0].ProtocoloCarga(), 48213);
    EXPECT_EQ(itens[0].Mensagem(), QStringLiteral("Carga cancelada pelo embarcador"));
    EXPECT_EQ(itens[1].NomeSituacaoCarga(), QStringLiteral("EmTransporte"));
    EXPECT_EQ(itens[1].NumeroCarga(), QStringLiteral("48214"));

    peer.solicitarCancelamento("CancelamentoRejeitado");
    const auto solicitacao = proxy->SolicitarCancelamentoDaCarga(48213, QStringLiteral("Carga duplicada"), QStringLiteral("faturamento"));
    ASSERT_TRUE(solicitacao.Objeto().has_value());
    // The name in the answer is turned into its place in the enumeration; "CancelamentoRejeitado"
    // is 2. The message explains the rejection, which is a regular answer and not an exception.
    EXPECT_EQ(int(*solicitacao.Objeto()), 2);
    EXPECT_EQ(solicitacao.Mensagem(), QStringLiteral("Cancelamento rejeitado: CT-e já autorizado"));

    peer.detalhesCancelamento();
    const auto detalhes = proxy->ConsultarDetalhesCancelamentoDaCarga(48213);
    ASSERT_TRUE(detalhes.Objeto().has_value());
    EXPECT_EQ(detalhes.Objeto()->SituacaoCancelamento(), cargas::RetornoSolicitacaoCancelamento::Cancelada);
    EXPECT_EQ(detalhes.Objeto()->MotivoCancelamento(), QStringLiteral("Carga duplicada"));
    EXPECT_EQ(detalhes.Objeto()->DataCancelamento(), QStringLiteral("18/12/2026 05:38:12"));
    EXPECT_EQ(detalhes.Objeto()->UsuarioERP(), QStringLiteral("faturamento"));
    // Qt treats a null and an empty string as equal, so this says that no reason was read, not
    // which of the two forms the accessor returns.
    EXPECT_EQ(detalhes.Objeto()->MotivoRejeicaoCancelamento(), QString());

    // Only a code and a message: no answer, and never one read as 0, "Cancelada" or an empty list.
    for (const char* op : {"AdicionarCarga", "BuscarSituacaoCarga", "SolicitarCancelamentoDaCarga", "ConsultarDetalhesCancelamentoDaCarga"}) peer.semObjeto(op);
    // Kept in four variables because the results have different types; the loop then checks what
    // they share through pointers to their common base.
    const auto a = proxy->AdicionarCarga(cargas::newMessage("CargaIntegracao2"));
    const auto b = proxy->BuscarSituacaoCarga(cargas::Protocolos4(48213));
    const auto c = proxy->SolicitarCancelamentoDaCarga(48213, QStringLiteral("x"), QStringLiteral("y"));
    const auto d = proxy->ConsultarDetalhesCancelamentoDaCarga(48213);
    for (const soap::sgt::Envelope* e : std::initializer_list<const soap::sgt::Envelope*>{&a, &b, &c, &d}) {
        SCOPED_TRACE(e->envelope.cls().name);
        EXPECT_EQ(e->CodigoMensagem(), 404);
        EXPECT_EQ(e->Mensagem(), QStringLiteral("Carga não encontrada"));
        EXPECT_FALSE(e->Status());
        EXPECT_FALSE(e->envelope.isStored(u"Objeto"));
        // Status() above is false simply because nothing was stored. A caller who must tell
        // "false" from "not sent" has to ask isStored().
        EXPECT_FALSE(e->envelope.isStored(u"Status"));
    }
    // How absence looks depends on the payload: a null pointer for a record, an empty vector for a
    // list and an empty optional for the last two.
    EXPECT_EQ(a.Objeto(), nullptr);
    EXPECT_TRUE(b.Objeto().empty());
    EXPECT_FALSE(c.Objeto().has_value());
    EXPECT_FALSE(d.Objeto().has_value());

    // A page past the end: no items, and the total as the service counted it.
    peer.soap.route(FakeCargas::kPath, FakeCargas::action("BuscarCargasPendentesIntegracao"),
                    {200, "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><BuscarCargasPendentesIntegracaoResponse "
                          "xmlns=\"http://tempuri.org/\"><BuscarCargasPendentesIntegracaoResult xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\">"
                          "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens/><a:NumeroTotalDeRegistro>37</a:NumeroTotalDeRegistro></a:Objeto>"
                          "<a:Status>true</a:Status></BuscarCargasPendentesIntegracaoResult></BuscarCargasPendentesIntegracaoResponse></s:Body></s:Envelope>"});
    // Position 40 lies past the 37 records counted by the service. The empty Itens element must be
    // read as a stored list with no items, which differs from a missing one, and the total still
    // has to arrive.
    const soap::sgt::Envelope pagina = proxy->envelope("BuscarCargasPendentesIntegracao", {40, 10, QStringLiteral("VENDA"), Value()});
    const Message& objeto = pagina.envelope.get(u"Objeto").message();
    EXPECT_TRUE(objeto.isStored(u"Itens"));
    EXPECT_TRUE(objeto.get(u"Itens").array().empty());
    EXPECT_EQ(objeto.get(u"NumeroTotalDeRegistro").toInt(), 37);
}

TEST(WsICargas, AFailedCallRaisesTheRuntimesErrorNamingTheOperationAndAssignsNothing) {
    // FecharCarga answers with a boolean, whose Objeto may be absent but not nil. The envelope is
    // otherwise correct and reports 200, so it is this one element that makes the reader refuse
    // it.
    const std::string nulo =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><FecharCargaResponse xmlns=\"http://tempuri.org/\">"
        "<FecharCargaResult xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto i:nil=\"true\"/><a:Status>true</a:Status>"
        "</FecharCargaResult></FecharCargaResponse></s:Body></s:Envelope>";
    // Shortens the client's time limit to 300 ms, so that the late case can fail quickly.
    Ajuste timeout("VELMO_SOAP_TIMEOUT_MS", "300");
    struct Caso {
        const char* nome;
        const char* operacao;
        FakeSoap::Answer resposta;
        const char* texto;  // part of the message
        bool falha;         // a SoapFault
    } casos[] = {
        {"nil value", "FecharCarga", {200, nulo}, "o elemento RetornoOfboolean.Objeto veio nulo e não admite valor nulo", false},
        {"fault", "AdicionarCarga", {500, writeFault(Version::Soap11, "s:Client", "Token inválido").toStdString()}, "O serviço recusou a chamada: Token inválido", true},
        {"no XML", "AdicionarCarga", {200, "<html><body>Manutenção</html>"}, "o conteúdo não é um XML válido", false},
        {"late", "AdicionarCarga", {200, FakeSoap::golden("cargas_adicionar_carga_resposta.xml"), 1500}, "o servidor não respondeu no tempo limite", false},
    };
    // A new peer and proxy for each case keep the requests countable and stop one case's route or
    // connection from affecting the next.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        FakeCargas peer;
        peer.soap.route(FakeCargas::kPath, FakeCargas::action(k.operacao), k.resposta);
        auto proxy = cargas::GetICargas(false, q(peer.url()));
        // Assigned from the call's result inside the try block. Should the call throw, the
        // assignment does not happen, and the optional must still be empty afterwards.
        std::optional<soap::sgt::Envelope> recebido;
        const auto t0 = std::chrono::steady_clock::now();
        try {
            if (std::strcmp(k.operacao, "FecharCarga") == 0) recebido = proxy->envelope("FecharCarga", {48213});
            else recebido = proxy->AdicionarCarga(cargas::newMessage("CargaIntegracao2"));
            // FAIL() returns from the whole test, so the cases after an unexpected success are not
            // run.
            FAIL() << "no error";
        } catch (const SoapFault& f) {
            // Faults sent by the service are caught ahead of other network errors, and falha says
            // which of the two handlers a case belongs to. For a fault the full message is
            // compared, for the others a part of it.
            EXPECT_TRUE(k.falha);
            EXPECT_EQ(f.operation, QString::fromUtf8(k.operacao));
            EXPECT_EQ(f.message(), QString::fromUtf8(k.texto));
        } catch (const NetError& e) {
            EXPECT_FALSE(k.falha);
            EXPECT_EQ(e.operation, QString::fromUtf8(k.operacao));
            EXPECT_NE(e.message().indexOf(QString::fromUtf8(k.texto)), -1) << e.what();
        }
        EXPECT_FALSE(recebido.has_value());
        // The late answer is held back for 1500 ms and the limit is 300 ms. Staying under 1400 ms
        // proves that the client gave up by itself and did not wait for the answer.
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1400));
        // One request also means that the runtime does not repeat a failed call, which matters for
        // operations that create or cancel something.
        EXPECT_EQ(peer.soap.requests().size(), 1u);
    }
}

// What the runtime holds of the service: the interface, 101 operations, the parameter and result
// records the service's description gives (a value parameter needs none), 648 types and the item
// names of every array member; registering again changes nothing.
TEST(WsICargas, TheRegistrationHoldsTheServicesCountsAndASecondOneChangesNothing) {
    const Module& m = modulo();
    const InterfaceDef& i = intf();
    ASSERT_EQ(i.operations.size(), 101u);
    EXPECT_EQ(i.style, Style::Document);
    EXPECT_STREQ(i.actionPattern, (std::string(kAction) + "%operationName%").c_str());
    size_t registros = 0, classes = 0, listas = 0, textos = 0, nulos = 0, enumeracoes = 0, resultados = 0;
    for (const Operation& o : i.operations) {
        for (const Param& p : o.params) {
            // The kinds that are nillable by nature are taken out first, so the last test on the
            // flag counts just the nullable values.
            if (p.kind == Kind::Class) ++classes;
            else if (p.kind == Kind::Array) ++listas;
            else if (p.kind == Kind::String) ++textos;
            else if (p.kind == Kind::Enum) ++enumeracoes;
            else if (p.flags & Nillable) ++nulos;
            else continue;  // a plain value goes as an element of its name
            ++registros;
        }
        // The result is nillable for each operation and brings a record of its own, next to those
        // of the parameters.
        EXPECT_TRUE(o.result.flags & Nillable) << o.name;
        ++resultados, ++registros;
    }
    EXPECT_EQ(classes, 42u);
    EXPECT_EQ(listas, 7u);
    EXPECT_EQ(textos, 33u);
    EXPECT_EQ(nulos, 3u);
    EXPECT_EQ(enumeracoes, 1u);
    EXPECT_EQ(resultados, 101u);
    // 42 records, 7 lists, 33 strings, 3 nullable values and 1 enumeration make 86 for the
    // parameters, and 101 results bring it to 187. Of the 157 parameters the other 71 are plain
    // values and are skipped by the continue.
    EXPECT_EQ(registros, 187u);

    // Types: each complex type with its element class, the arrays and the enumerations.
    const wcf_tables::KnownTypes k =
        wcf_tables::knownTypes(m, {&soap::wsnfe::module(), &soap::wscte::module()},
                               {"BookingPortage2", "BookingContainer2", "BookingContainerDetails2", "BookingStatusMaritme2", "BookingStatusAir2",
                                "BookingPortageFreight2", "BookingPortageRoutingInformation2", "BookingPortageCargoDetails2", "Booking2", "BookingStatus2"});
    // Aliases without a from entry that resolve to a class are the element classes. They are
    // counted once as names and once as distinct targets: both giving 234, the same as the number
    // of classes, shows one element name for each class and no class with two.
    size_t elementos = 0;
    for (const Alias& a : m.aliases)
        if (!a.from && registry().find(m, a.name).cls) ++elementos;
    std::set<const ClassDef*> comElemento;
    for (const Alias& a : m.aliases)
        if (!a.from)
            if (const ClassDef* c = registry().find(m, a.name).cls) comElemento.insert(c);
    EXPECT_EQ(k.classes.size(), 234u);
    EXPECT_EQ(elementos, 234u);
    EXPECT_EQ(comElemento.size(), 234u);
    EXPECT_EQ(k.arrays.size(), 89u);
    EXPECT_EQ(k.enums.size(), 91u);
    // 234 classes, 234 element classes, 89 arrays and 91 enumerations add up to 648.
    EXPECT_EQ(k.classes.size() + elementos + k.arrays.size() + k.enums.size(), 648u);
    size_t itens = 0;
    for (const ClassDef* c : k.classes)
        for (const Member& mb : c->members)
            if (mb.kind == Kind::Array) {
                ++itens;
                // The name of the item element cannot be derived from the member, and without it a
                // list could not be written.
                EXPECT_NE(mb.itemName, nullptr) << c->name << "." << mb.name;
            }
    EXPECT_EQ(itens, 117u);
    // The plain arrays lie in the serialiser's arrays namespace; the others in their item's.
    for (const char* a : {"ArrayOfstring", "ArrayOfint", "ArrayOfanyType"}) EXPECT_STREQ(registry().array(m, a).ns, kArrays) << a;
    EXPECT_EQ(std::string(registry().array(m, "ArrayOfPedido4").ns), uri("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"));
    // The number at the end of a registered name tells apart types that share an XML name; it must
    // not reach the wire.
    EXPECT_STREQ(registry().array(m, "ArrayOfPedido4").xmlName, "ArrayOfPedido");

    // Remembered before registering again. Messages and tables refer to classes by address, so a
    // second registration that built new objects would leave the old references pointing to
    // something else.
    const ClassDef* carga = &registry().cls(m, "CargaIntegracao2");
    cargas::RegistraICargas();
    cargas::RegistraICargas();
    EXPECT_EQ(&cargas::module(), &m);
    EXPECT_EQ(&cargas::ICargasDef(), &i);
    EXPECT_EQ(&registry().cls(m, "CargaIntegracao2"), carga);
    // The lookup by namespace and XML name must lead to the same object as the lookup by
    // registered name.
    EXPECT_EQ(registry().findXml(m, q(uri("Dominio.ObjetosDeValor.WebService.Carga")), QStringLiteral("CargaIntegracao")).cls, carga);
}

// The NF-e service declares the load protocols under the same XML name and namespace: each client
// reads them by the class its own module declares for the element, in the same run, never by a
// lookup of the XML name across services.
TEST(WsICargas, EachProxyReadsTheLoadProtocolsIntoItsOwnModulesClass) {
    const Module& nfe = soap::wsnfe::module();
    const QString ns = q(uri("Dominio.ObjetosDeValor.WebService.Carga"));
    struct {
        const ClassDef* cls;
    } daCarga{&registry().cls(modulo(), "Protocolos4")}, daNfe{&registry().cls(nfe, "Protocolos4")};
    // The search is given a module, and the answer follows from it: the same namespace and name
    // yield the NF-e class here, although the load module declares a class under both as well.
    EXPECT_EQ(registry().findXml(nfe, ns, QStringLiteral("Protocolos")).cls, daNfe.cls);
    EXPECT_STREQ(daCarga.cls->xmlName, "Protocolos");
    EXPECT_STREQ(daNfe.cls->xmlName, "Protocolos");
    EXPECT_EQ(q(daCarga.cls->ns), ns);
    EXPECT_EQ(q(daNfe.cls->ns), ns);

    FakeCargas peer;
    peer.adicionarCarga(200);
    auto proxy = cargas::GetICargas(false, q(peer.url()));
    const cargas::RetornoOfProtocolosVQbIXuKl2 r = proxy->AdicionarCarga(cargas::newMessage("CargaIntegracao2"));
    ASSERT_NE(r.Objeto(), nullptr);
    // The names of the two classes are equal, so the address is the one thing that shows which
    // module's class was used.
    EXPECT_EQ(&r.Objeto()->cls(), daCarga.cls);
    EXPECT_EQ(r.Objeto()->get(u"protocoloIntegracaoCarga").toInt(), 48213);
    EXPECT_EQ(r.Objeto()->get(u"protocoloIntegracaoPedido").toInt(), 99071);

    // The same protocols as the NF-e service's answer element reads them.
    const Operation nfeOp{"Ler", {}, {"LerResult", Kind::Class, "Protocolos4", Nillable, daNfe.cls->ns}};
    const QByteArray resposta = writeResponse(modulo(), intf(), nfeOp, *r.Objeto());
    // Reads the text written just above. Two modules can exchange it because namespace, XML name
    // and member elements are the same in both, though the resulting message belongs to another
    // class.
    const Value lido = readResponse(nfe, intf(), nfeOp, resposta);
    EXPECT_EQ(&lido.message().cls(), daNfe.cls);
    EXPECT_EQ(lido.message().get(u"protocoloIntegracaoCarga").toInt(), 48213);
    EXPECT_EQ(lido.message().get(u"protocoloIntegracaoPedido").toInt(), 99071);
}

// The service keeps the loads it was sent: a load protocol per load number and an order protocol
// per order, the load closed when asked, its situation as scripted, and the cancellation's steps.
TEST(WsICargas, TheLoadsSentGetTheirProtocolsSituationAndCancellationFromTheService) {
    FakeCargas peer;
    // Turns the peer from fixed answers to one that remembers its loads; the protocols, situations
    // and cancellation below depend on what was sent before them.
    peer.mantemCargas();
    auto proxy = cargas::GetICargas(false, q(peer.url()));
    auto carga = [](const char* numero, const char* pedido, bool fechar) {
        Message c = cargas::newMessage("CargaIntegracao2").set(u"NumeroCarga", numero).set(u"NumeroPedidoEmbarcador", pedido);
        // Set only when closing is wanted; otherwise the member stays unset and is not sent as
        // false.
        if (fechar) c.set(u"FecharCargaAutomaticamente", true);
        return c;
    };
    struct Envio {
        const char* numero;
        const char* pedido;
        bool fechar;
        // The load's protocol follows its number and the order's follows the order. Load 000412
        // gets 48213 for both orders, which get 99071 and 99072; load 000413 gets 48214 and 99073.
        // Sending the first order again returns 48213 and 99071 and uses up no new number.
        int protocoloCarga, protocoloPedido;
    } envios[] = {
        {"000412", "000412-1", false, 48213, 99071},
        {"000412", "000412-2", true, 48213, 99072},
        {"000413", "000413-1", false, 48214, 99073},
        {"000412", "000412-1", false, 48213, 99071},
    };
    for (const Envio& e : envios) {
        SCOPED_TRACE(e.pedido);
        const cargas::RetornoOfProtocolosVQbIXuKl2 r = proxy->AdicionarCarga(carga(e.numero, e.pedido, e.fechar));
        ASSERT_NE(r.Objeto(), nullptr);
        EXPECT_EQ(cargas::protocoloIntegracaoCarga(*r.Objeto()), e.protocoloCarga);
        EXPECT_EQ(cargas::protocoloIntegracaoPedido(*r.Objeto()), e.protocoloPedido);
    }
    // The second request asked for closing. The fourth names the same load without asking for it
    // and must not open it again.
    EXPECT_TRUE(peer.fechada("000412"));
    EXPECT_FALSE(peer.fechada("000413"));
    const auto pedidos = peer.soap.requests();
    ASSERT_EQ(pedidos.size(), 4u);
    EXPECT_EQ(pedidos[0].action, std::string(kAction) + "AdicionarCarga");
    const std::vector<Elemento> ps = parametrosEnviados(pedidos[1].body, "AdicionarCarga");
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_EQ(ps[0].nome, QStringLiteral("cargaIntegracao"));

    auto situacao = [&](int protocolo) {
        const std::vector<cargas::CargaSituacao2> itens = proxy->BuscarSituacaoCarga(cargas::Protocolos4(protocolo)).Objeto();
        // Anything but exactly one situation becomes "?", which equals none of the expected texts,
        // so an empty or longer answer fails without reading past the list.
        return itens.size() == 1 ? itens[0].NumeroCarga() + u' ' + itens[0].NomeSituacaoCarga() : QStringLiteral("?");
    };
    EXPECT_EQ(situacao(48213), QStringLiteral("000412 Nova"));
    // The script is tied to a protocol: load 48213 changes its situation and 48214 stays "Nova".
    peer.situacao(48213, "AgNFe");
    EXPECT_EQ(situacao(48213), QStringLiteral("000412 AgNFe"));
    EXPECT_EQ(situacao(48214), QStringLiteral("000413 Nova"));

    using R = cargas::RetornoSolicitacaoCancelamento;
    // The request for cancellation takes the first step and each later query the next one. When
    // the steps run out the last is repeated, so the third query still finds "Cancelada".
    peer.roteiroCancelamento({"EmCancelamento", "AguardandoAprovacao", "Cancelada"});
    // An optional is compared with a value here: a missing Objeto is unequal and fails as it
    // should.
    EXPECT_EQ(proxy->SolicitarCancelamentoDaCarga(48213, QStringLiteral("Carga duplicada"), QStringLiteral("faturamento")).Objeto(), R::EmCancelamento);
    for (R esperado : {R::AguardandoAprovacao, R::Cancelada, R::Cancelada}) {
        const auto detalhes = proxy->ConsultarDetalhesCancelamentoDaCarga(48213).Objeto();
        ASSERT_TRUE(detalhes.has_value());
        EXPECT_EQ(detalhes->SituacaoCancelamento(), esperado);
    }
    peer.roteiroCancelamento({"CancelamentoRejeitado"});
    // With a single step in the script, the request and the query after it both get that step.
    EXPECT_EQ(proxy->SolicitarCancelamentoDaCarga(48214, QStringLiteral("Teste"), QStringLiteral("faturamento")).Objeto(), R::CancelamentoRejeitado);
    EXPECT_EQ(proxy->ConsultarDetalhesCancelamentoDaCarga(48214).Objeto()->SituacaoCancelamento(), R::CancelamentoRejeitado);
}

// The roots are read once per process: the check runs in a child of this test binary started with
// other roots, and looks at the four clients of the service there.
TEST(WsICargas, OtherRootsInTheSettingsChangeEveryNamespaceAndActionOfTheFourClients) {
    QProcess filho;
    // Starts from the parent's environment so that the child keeps what it needs to run, such as
    // library paths, and replaces just the roots. The marker variable tells the child's test that
    // it is in the right process.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMO_NFE_NAMESPACE"), QStringLiteral("urn:raiz/"));
    env.insert(QStringLiteral("VELMO_NFE_CONTRATOS"), QStringLiteral("urn:contratos/2004/07/"));
    env.insert(QStringLiteral("VELMO_NFE_ARRAYS"), QStringLiteral("urn:series/2003/10/Serialization/Arrays"));
    env.insert(QStringLiteral("VELMO_CARGAS_RAIZES_FILHO"), QStringLiteral("1"));
    filho.setProcessEnvironment(env);
    // The link under /proc leads to the running binary itself, whatever directory or name it was
    // started with. This ties the test to systems that have procfs.
    filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                {QStringLiteral("--gtest_filter=WsICargas.DISABLED_RaizesNoFilho"), QStringLiteral("--gtest_also_run_disabled_tests")});
    // Two minutes at most. On a timeout the test ends here, and the QProcess destructor kills the
    // child.
    ASSERT_TRUE(filho.waitForFinished(120000));
    const QByteArray saida = filho.readAllStandardOutput() + filho.readAllStandardError();
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    // The exit code alone is not enough: a filter that matches nothing and a skipped test both end
    // with 0. The line with one passed test shows that the check really ran.
    EXPECT_NE(saida.indexOf("[  PASSED  ] 1 test"), -1) << saida.toStdString();
}

TEST(WsICargas, DISABLED_RaizesNoFilho) {
    // Covers a run in which somebody enables the disabled tests by hand: there the default roots
    // are in force and the expectations below would fail.
    if (qEnvironmentVariable("VELMO_CARGAS_RAIZES_FILHO") != QLatin1String("1")) GTEST_SKIP();
    struct Cliente {
        const Module& m;
        const InterfaceDef& i;
        const char* classe;
    } clientes[] = {
        {cargas::module(), cargas::ICargasDef(), "CargaIntegracao2"},
        {soap::wsnfe::module(), soap::wsnfe::INFeDef(), "Protocolos4"},
        {soap::wscte::module(), soap::wscte::ICTeDef(), "CTe3"},
        {soap::wsmdfe::module(), soap::wsmdfe::IMDFeDef(), "Localidade2"},
    };
    for (const Cliente& c : clientes) {
        SCOPED_TRACE(c.i.name);
        EXPECT_STREQ(c.i.ns, "urn:raiz/");
        // One operation per interface is checked, because the action is put together from a
        // pattern that belongs to the interface as a whole.
        const Operation& primeira = *c.i.operations.begin();
        EXPECT_EQ(soapAction(c.i, primeira), QStringLiteral("urn:raiz/%1/%2").arg(QString::fromUtf8(c.i.name), QString::fromUtf8(primeira.name)));
        // rfind with position 0 tests for a prefix: the root must be replaced while the part that
        // begins with "Dominio." stays as it was.
        EXPECT_EQ(std::string(registry().cls(c.m, c.classe).ns).rfind("urn:contratos/2004/07/Dominio.", 0), 0u) << registry().cls(c.m, c.classe).ns;
        EXPECT_STREQ(registry().array(c.m, "ArrayOfstring").ns, "urn:series/2003/10/Serialization/Arrays");
    }
    // Filled so that the request needs the different roots at once: members of the load itself, a
    // list of strings and a nested record from another contract namespace.
    Message carga = cargas::newMessage("CargaIntegracao2").set(u"NumeroCarga", "000412").set(u"Lacres", Array{"L-1"});
    carga.set(u"TipoOperacao", cargas::newMessage("TipoOperacao2").set(u"CodigoIntegracao", "VENDA"));
    const QByteArray xml = writeRequest(modulo(), intf(), operacao("AdicionarCarga"), {carga});
    // The quotes are part of the search, so the whole attribute value must match and not merely
    // begin with the root.
    EXPECT_NE(xml.indexOf("\"urn:raiz/\""), -1) << xml.toStdString();
    EXPECT_NE(xml.indexOf("\"urn:contratos/2004/07/Dominio.ObjetosDeValor.WebService.Carga\""), -1);
    EXPECT_NE(xml.indexOf("\"urn:contratos/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\""), -1);
    EXPECT_NE(xml.indexOf("\"urn:series/2003/10/Serialization/Arrays\""), -1);
    // The default roots must be gone completely; one namespace written from a constant instead of
    // the setting would show up in these three searches.
    EXPECT_EQ(xml.indexOf("tempuri.org"), -1);
    EXPECT_EQ(xml.indexOf("schemas.datacontract.org"), -1);
    EXPECT_EQ(xml.indexOf("schemas.microsoft.com"), -1);
}

// The registration asks for no SOAP version: the same operation records travel in a SOAP 1.2
// envelope when the client speaks it, the action in the content type, and a SOAP 1.1 answer to
// such a call is refused naming the operation.
TEST(WsICargas, TheFourOperationsTravelInTheEnvelopeOfTheClientsSoapVersion) {
    // A copy, because the registered interface is shared by the whole process and changing its
    // version would affect the other tests. The copy still uses the same operations and module.
    InterfaceDef v12 = intf();
    v12.version = Version::Soap12;
    constexpr const char* kEnv12 = "http://www.w3.org/2003/05/soap-envelope";
    auto em12 = [&](std::string a) {
        // 41 is the length of the SOAP 1.1 namespace being replaced. The loop ends because the new
        // namespace does not contain the old one. The text is taken by value, so the caller's
        // string stays in SOAP 1.1.
        for (size_t p; (p = a.find("http://schemas.xmlsoap.org/soap/envelope/")) != std::string::npos;) a.replace(p, 41, kEnv12);
        return a;
    };
    FakeSoap peer;
    auto rota = [&](const char* op, std::string resposta) { peer.route(FakeCargas::kPath, std::string(kAction) + op, {200, em12(resposta)}); };
    std::string adicao = FakeSoap::golden("cargas_adicionar_carga_resposta.xml");
    // 10 is the length of the placeholder with its braces, as 12 is for the situation below. If
    // the golden file lost its placeholder, find() would give npos and replace() would throw, so
    // the change would not go unnoticed.
    adicao.replace(adicao.find("{{codigo}}"), 10, "200");
    rota("AdicionarCarga", adicao);
    rota("BuscarSituacaoCarga", FakeSoap::golden("cargas_situacao_carga_resposta.xml"));
    std::string solicitacao = FakeSoap::golden("cargas_solicitar_cancelamento_resposta.xml");
    solicitacao.replace(solicitacao.find("{{situacao}}"), 12, "EmCancelamento");
    rota("SolicitarCancelamentoDaCarga", solicitacao);
    rota("ConsultarDetalhesCancelamentoDaCarga", FakeSoap::golden("cargas_detalhes_cancelamento_resposta.xml"));
    // Called without a proxy, since the interface has to be passed in by hand for the version of
    // the copy to take effect.
    HttpRio rio;
    rio.url = q(peer.url(FakeCargas::kPath));

    struct Chamada {
        const char* operacao;
        std::vector<Value> args;
        const char* parametros;
    } chamadas[] = {
        {"AdicionarCarga", {cargas::newMessage("CargaIntegracao2").set(u"NumeroCarga", "000412")}, "cargaIntegracao"},
        {"BuscarSituacaoCarga", {cargas::Protocolos4(48213)}, "protocolo"},
        {"SolicitarCancelamentoDaCarga", {48213, QStringLiteral("Carga duplicada"), QStringLiteral("faturamento")},
         "protocoloIntegracaoCarga motivoDoCancelamento usuarioERPSolicitouCancelamento"},
        {"ConsultarDetalhesCancelamentoDaCarga", {48213}, "protocoloIntegracaoCarga"},
    };
    std::vector<Value> respostas;
    // The requests and respostas share the order of chamadas, so one index serves for the three
    // below.
    for (const Chamada& c : chamadas) respostas.push_back(rio.call(modulo(), v12, operacao(c.operacao), c.args));
    const auto rq = peer.requests();
    ASSERT_EQ(rq.size(), std::size(chamadas));
    for (size_t k = 0; k < rq.size(); ++k) {
        const Chamada& c = chamadas[k];
        SCOPED_TRACE(c.operacao);
        EXPECT_EQ(rq[k].contentType, "application/soap+xml; charset=utf-8; action=\"" + std::string(kAction) + c.operacao + "\"");
        QXmlStreamReader r(QByteArray::fromStdString(rq[k].body));
        r.readNextStartElement();
        EXPECT_EQ(r.namespaceUri().toString(), QString::fromLatin1(kEnv12));
        EXPECT_EQ(r.name().toString(), QStringLiteral("Envelope"));
        QStringList nomes;
        const std::vector<Elemento> ps = parametrosEnviados(rq[k].body, c.operacao);
        for (const Elemento& e : ps) {
            nomes << e.nome;
            EXPECT_EQ(e.ns, QStringLiteral("http://tempuri.org/"));
        }
        // Joining the names compares their number, order and spelling at once.
        EXPECT_EQ(nomes.join(u' '), QString::fromUtf8(c.parametros));
    }
    EXPECT_NE(rq[0].body.find("<AdicionarCarga xmlns=\"http://tempuri.org/\">"), std::string::npos) << rq[0].body;
    const std::vector<Elemento> carga = parametrosEnviados(rq[0].body, "cargaIntegracao");
    // Only NumeroCarga was set, so the load has a single child and the unset members are left out
    // in this version too.
    ASSERT_EQ(carga.size(), 1u);
    EXPECT_EQ(carga[0].ns, q(uri("Dominio.ObjetosDeValor.WebService.Carga")));

    // A direct call returns an untyped Value. It is wrapped here with the class the operation
    // declares, to be read through the same envelope type the proxy returns.
    const soap::sgt::Envelope e0{soap::sgt::envelopeOf(respostas[0], registry().cls(modulo(), "RetornoOfProtocolosVQbIXuKl2"))};
    const Value& protocolos = e0.envelope.get(u"Objeto");
    EXPECT_EQ(protocolos.message().get(u"protocoloIntegracaoCarga").toInt(), 48213);
    EXPECT_EQ(protocolos.message().get(u"protocoloIntegracaoPedido").toInt(), 99071);
    // "EmCancelamento", put into the golden answer above, is number 1 in its enumeration.
    EXPECT_EQ(respostas[2].message().get(u"Objeto").toEnum(), 1);

    // A SOAP 1.1 answer to a SOAP 1.2 call.
    peer.route(FakeCargas::kPath, std::string(kAction) + "AdicionarCarga", {200, adicao});
    try {
        rio.call(modulo(), v12, operacao("AdicionarCarga"), {cargas::newMessage("CargaIntegracao2")});
        FAIL() << "a SOAP 1.1 answer was read";
    } catch (const NetError& e) {
        EXPECT_EQ(e.operation, QStringLiteral("AdicionarCarga"));
        EXPECT_NE(e.message().indexOf(QStringLiteral("outra versão do SOAP")), -1) << e.message().toStdString();
    }
}

}  // namespace icargas_test

